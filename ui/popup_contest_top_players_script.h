// The leaderboards page: today's tournament of the player's bracket with its prize tiers, the
// month's top anglers and the all-time top anglers, one area at a time.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_scroll_view.h"
#include "engine/ui_text.h"
#include "server/request_ticket.h"
#include "ui/generic_popup_script.h"

struct ContestTopPlayersReply;
struct LeaderboardRow;

// Each area asks the server for its list the first time it is shown, shows a loading indicator
// until the answer comes, then builds its rows from the server component's
// ContestTopPlayersReply. The per-frame step does all the building; the ticket callbacks only
// note how each request ended.
class PopupContestTopPlayersScript : public GenericPopupScript {
  public:
    enum class LeadersArea : int {
        TOURNAMENT = 0,
        MONTHLY = 1,
        ALL_TIME = 2,
        MAX_NUM_LEADERS_AREAS = 3,
    };
    enum class ReceiveState : int {
        RECEIVE_STATE_SENT = 0,
        RECEIVE_STATE_DATA_RECEIVED = 1,
        RECEIVE_STATE_DATA_RECEIVED_NO_DATA = 2,
        RECEIVE_STATE_ERROR = 3,
    };
    static constexpr std::size_t kAreaCount =
        static_cast<std::size_t>(LeadersArea::MAX_NUM_LEADERS_AREAS);
    // The all-time rows are shown again without a request this soon after they arrived.
    static constexpr float kAllTimeReuseSeconds = 90.0f;
    // Super-high-definition screens show the page smaller.
    static constexpr float kSuperHighDefScale = 0.85f;

    // An area's parts in the scene. The row template is where the first row goes and what each
    // row looks like; the rows themselves are made from `rowTemplatePath`, a registered
    // template with the same parts ("RankText", "NameText", "WeightText", and in the
    // tournament's "PrizeImage" to "PrizeImage4").
    struct AreaView {
        engine::Handle<engine::Text> rankText;
        engine::Handle<engine::Text> nameText;
        engine::Handle<engine::Text> weightText;
        engine::Handle<engine::Text> headerText;
        engine::Handle<engine::SceneObject> rowTemplate;
        std::string rowTemplatePath;
        engine::Handle<engine::SceneObject> listContent;  // holds the rows
        engine::Handle<engine::SceneObject> scrollView;   // the visible window over them
        engine::Handle<engine::SceneObject> moreBelowArrow;
    };

    // An area's state in this opening.
    struct AreaState {
        ReceiveState receiveState = ReceiveState::RECEIVE_STATE_SENT;
        bool built = false;
        std::vector<engine::Handle<engine::SceneObject>> rowObjects;
        float rowHeight = 0.0f;        // the list content's height in the scene
        glm::vec2 homePosition{0.0f};  // the list content's anchored position in the scene
        engine::Handle<engine::ScrollView> scroll;  // the scroll view's, found at wake
    };

    // What a ticket's end means for its area; nullopt leaves the area as it is.
    static std::optional<ReceiveState> ReceiveStateFor(TicketStatus status);
    // The prize images a tournament row shows, "PrizeImage" to "PrizeImage4" in order, for row
    // `index` (0 the winner) of a tournament of `entrantCount` anglers.
    static std::array<bool, 4> PrizeImagesFor(int index, const ContestTopPlayersReply& reply);
    // A place as the lists show it: digit groups, or "--" for no place.
    static std::string RankText(std::int32_t rank);

    PopupContestTopPlayersScript();

    void Awake() override;
    void Update() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;

    void ButtonPressedSwitchArea();
    void ButtonPressedQuit();

    void ContestTopPlayersReceivedCallback(RequestTicket& ticket);
    void ContestMonthlyPlayersReceivedCallback(RequestTicket& ticket);
    void ContestAllTimePlayersReceivedCallback(RequestTicket& ticket);

    // Sets title and subtitle to "---" and shows only `area`'s object.
    void ShowArea(LeadersArea area);
    void ClearTournamentTemplate();
    void ClearMonthlyTemplate();
    void ClearAllTimeTemplate();
    void HidePrizeIcons();
    // Shows the switch button only when the game settings turn the other lists on.
    void UpdateSwitchButton();
    void FillPrizeTable();
    void BuildTournamentList();
    void BuildMonthlyList();
    void BuildAllTimeList();

    AreaView& View(LeadersArea area) { return views[static_cast<std::size_t>(area)]; }
    AreaState& State(LeadersArea area) { return states[static_cast<std::size_t>(area)]; }

    // ===== Scene values =====
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> subtitleText;
    std::array<engine::Handle<engine::SceneObject>, kAreaCount> areaObjects;
    std::array<AreaView, kAreaCount> views;
    engine::Handle<engine::Text> monthlyFeaturedText;
    // Winner, tier 1, tier 2, tier 3.
    std::array<engine::Handle<engine::Text>, 4> prizeLabelTexts;
    std::array<engine::Handle<engine::Text>, 4> prizeAmountTexts;
    // For the winner and each tier: its orb icon, then its coin icon.
    std::array<engine::Handle<engine::SceneObject>, 8> prizeIcons;
    engine::Handle<engine::SceneObject> switchButton;
    engine::Handle<engine::Text> switchButtonLabel;
    // The player's own row and the list, shown once an area has an answer.
    engine::Handle<engine::SceneObject> contentObject;
    engine::Handle<engine::SceneObject> loadingIndicator;

    // ===== This opening =====
    LeadersArea currentArea = LeadersArea::TOURNAMENT;
    std::array<AreaState, kAreaCount> states;
    bool quitRequested = false;
    bool allTimeHeld = false;
    float allTimeReceivedTime = 0.0f;
    bool allTimeRequestNeeded = true;

  private:
    // Asks for `area`'s list; its callback notes the answer.
    void RequestArea(LeadersArea area);
    void Received(LeadersArea area, const RequestTicket& ticket);
    // The receive state's texts and, the first time an area has its data, its rows.
    void ShowReceived(LeadersArea area);
    void UpdateMoreBelowArrow(LeadersArea area);
    // The first `rowCount` of `rows` (never more than there are) whose weight shows, made from
    // the area's template one under another; a hidden row leaves its gap.
    // The row at the player's own place (`ownPlace`, counted from 1; below 1 when unplaced)
    // wears the player's stripe, and the player's line above the list steps aside for it: the
    // player is listed once. Unplaced or past the rows shown, the player's line stays.
    void BuildList(LeadersArea area, std::int32_t rowCount, const std::vector<LeaderboardRow>& rows,
                   std::int32_t ownPlace);
    // The player's own line above an area's list (the stripe that holds its three texts).
    engine::Handle<engine::SceneObject> OwnRow(LeadersArea area) const;
    void ClearTemplate(LeadersArea area);
    void ListContentToTop(LeadersArea area);
    void DestroyRows();
    const ContestTopPlayersReply* Reply() const;
    float Now() const;
};
