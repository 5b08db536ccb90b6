// Builds the leaderboards page: its three areas with their own rows and lists, the prize table,
// the area switch, the loading indicator and the close button "QuitButton".
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_contest_top_players_script.h"

// The registered template each area's rows are made from.
std::string LeaderboardRowTemplatePath(PopupContestTopPlayersScript::LeadersArea area);

// Under `parent`, closed; registers the three row templates with the world's resources.
engine::Handle<PopupContestTopPlayersScript> BuildContestTopPlayersPopup(
    engine::SceneObject& parent);
