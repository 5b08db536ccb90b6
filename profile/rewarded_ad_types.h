// The kinds of rewarded video, the services that can play one, and the orbs popup's launch kind.
#pragma once

// What a video pays for; each kind has its own completion handler on the game manager.
enum REWARDED_AD_TYPE : int {
    REWARDED_AD_TYPE_OUT_OF_CASTS_GAIN_HEARTS = 0,
    REWARDED_AD_TYPE_WATCH_MOVIE_GAIN_ORBS = 1,
    REWARDED_AD_TYPE_TALENT_DISCOUNT = 2,
    REWARDED_AD_TYPE_FREE_SPIN_BONUS_ROUND = 3,
    REWARDED_AD_TYPE_DOUBLE_WINNINGS = 4,
    REWARDED_AD_TYPE_START_FISH_FRENZY = 5,
    MAX_NUM_REWARDED_AD_TYPES = 6,
};

// Which service would play a video now, as the popups that offer one ask it. 1 to 3 belong to
// services the game no longer uses and are never answered.
enum REWARDED_AD_AVAILABLE_TYPE : int {
    REWARDED_AD_AVAILABLE_TYPE_NONE = 0,
    REWARDED_AD_AVAILABLE_TYPE_NETWORK = 4,
    REWARDED_AD_AVAILABLE_TYPE_MEDIATION = 5,
    MAX_NUM_REWARDED_AD_AVAILABLE = 6,
};

// The orbs popup's launch parameter.
enum GAVE_ORBS_POPUP_TYPE : int {
    GAVE_ORBS_POPUP_TYPE_FROM_AD = 16,
};
