/*
 * Runs the leaderboards page, whose tournament, monthly and all-time areas show one at a time.
 * Opening resets all three and requests the tournament list; the switch button requests the
 * others. A callback only sets its area's receive state, and Update turns the state of the area on
 * show into texts and rows, with the built flag keeping the rows from being made twice in one
 * opening. The areas read one shared reply record in the server component. Quitting is likewise a
 * flag that Update acts on.
 */
#include "ui/popup_contest_top_players_script.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/number_text.h"
#include "core/session_record.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "server/contest_top_players_reply.h"
#include "server/server_script.h"
#include "ui/tutorial_access.h"

namespace {

using Area = PopupContestTopPlayersScript::LeadersArea;
using Receive = PopupContestTopPlayersScript::ReceiveState;
using enum TicketStatus;

constexpr const char* kNoPlace = "--";
constexpr const char* kNotYet = "---";
// The order matches the array PrizeImagesFor returns, and the names must match the children of the
// row template, because the images are found by name.
constexpr const char* kPrizeImageNames[] = {"PrizeImage", "PrizeImage2", "PrizeImage3",
                                            "PrizeImage4"};
// The prize currency codes of the reply.
constexpr std::int32_t kPrizeOrbs = 0;
constexpr std::int32_t kPrizeCoins = 1;

void Write(const engine::Handle<engine::Text>& text, std::string words) {
    if (text) text->SetText(std::move(words));
}

// An empty row, a missing child or a child without a text gives an empty handle, which Write
// ignores, so a row that lacks a field is still usable.
engine::Handle<engine::Text> TextAt(const engine::Handle<engine::SceneObject>& row,
                                    std::string_view name) {
    const auto object = row ? row->Find(name) : engine::Handle<engine::SceneObject>();
    return object ? object->GetComponent<engine::Text>() : engine::Handle<engine::Text>();
}

engine::Handle<engine::RectTransform> RectOf(const engine::Handle<engine::SceneObject>& object) {
    return object ? object->GetComponent<engine::RectTransform>()
                  : engine::Handle<engine::RectTransform>();
}

std::string Weight(std::int32_t ounces) {
    return GameManagerScript::OuncesToString(ounces, true);
}

// Goes from tournament to monthly to all-time and back to tournament. The switch labels in Update
// rely on this order.
Area Next(Area area) {
    return static_cast<Area>((static_cast<int>(area) + 1) %
                             static_cast<int>(Area::MAX_NUM_LEADERS_AREAS));
}

}  // namespace

// Empty for a status that settles nothing, and Received then leaves the area as it was. Both kinds
// of failure read as an error here; Received tells the lost server apart by the ticket itself.
std::optional<Receive> PopupContestTopPlayersScript::ReceiveStateFor(TicketStatus status) {
    switch (status) {
        case TICKET_STATUS_NO_DATA:
            return Receive::RECEIVE_STATE_DATA_RECEIVED_NO_DATA;
        case TICKET_STATUS_READY:
            return Receive::RECEIVE_STATE_DATA_RECEIVED;
        case TICKET_STATUS_FAILED:
        case TICKET_STATUS_FAILED_SERVER_ISSUE:
            return Receive::RECEIVE_STATE_ERROR;
        default:
            return std::nullopt;
    }
}

// Picks a tournament row's prize images by its index in the list, not by its rank. With 200
// entrants, tier 1 at 10 percent paid in orbs and tier 2 at 25 percent, the cuts are 20 and 50:
// index 0 gets two orbs, 1 to 20 one orb, 21 to 50 two coins, and later rows one coin.
std::array<bool, 4> PopupContestTopPlayersScript::PrizeImagesFor(
    int index, const ContestTopPlayersReply& reply) {
    // Compared in floats: a percent or count from the server can make a cut far past an int.
    const auto cut = [&reply](std::int32_t percent) {
        // The fraction is dropped: 5 percent of 130 entrants is 6.5, a cut of 6.
        return std::trunc(static_cast<float>(percent) / 100.0f *
                          static_cast<float>(reply.entrantCount));
    };
    const bool orbs = reply.tier1Currency == kPrizeOrbs;
    const auto j = static_cast<float>(index);
    if (index == 0) return {orbs, orbs, false, false};
    if (j <= cut(reply.tier1Percent)) return {orbs, false, false, false};
    return {false, false, true, j <= cut(reply.tier2Percent)};
}

// A rank of -1 means no place and reads as dashes; other values are written as numbers.
std::string PopupContestTopPlayersScript::RankText(std::int32_t rank) {
    return rank == -1 ? std::string(kNoPlace) : FormatWholeNumber(rank);
}

PopupContestTopPlayersScript::PopupContestTopPlayersScript() {
    RegisterMessage("ButtonPressedSwitchArea", [this] { ButtonPressedSwitchArea(); });
    RegisterMessage("ButtonPressedQuit", [this] { ButtonPressedQuit(); });
}

void PopupContestTopPlayersScript::Awake() {
    GenericPopupScript::Awake();
    for (std::size_t i = 0; i < kAreaCount; ++i) {
        if (const auto rect = RectOf(views[i].listContent)) {
            // The content is built one row high, so its height at this moment is the row height
            // that BuildList multiplies by the count. It has to be read before the first list
            // resizes the content.
            states[i].rowHeight = rect->size().y;
            states[i].homePosition = rect->anchoredPosition();
        }
        if (views[i].scrollView) {
            states[i].scroll = views[i].scrollView->GetComponent<engine::ScrollView>();
        }
    }
}

float PopupContestTopPlayersScript::Now() const {
    return world().time().time();
}

// Null without a game manager or server, so callers test it before reading. It is the same record
// for each area, which reads its own fields of it.
const ContestTopPlayersReply* PopupContestTopPlayersScript::Reply() const {
    return gameManager && gameManager->mainServer
               ? &gameManager->mainServer->messageContestTopPlayers
               : nullptr;
}

void PopupContestTopPlayersScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    Write(titleText, kNoPlace);

    quitRequested = false;
    // Monthly reads as sent although its request goes out only from the switch button. That does
    // no harm, as ShowReceived looks only at the area on show.
    State(Area::TOURNAMENT).receiveState = Receive::RECEIVE_STATE_SENT;
    State(Area::MONTHLY).receiveState = Receive::RECEIVE_STATE_SENT;
    // The all-time list changes slowly: rows that came a moment ago are shown again as they are.
    if (allTimeHeld && Now() - allTimeReceivedTime < kAllTimeReuseSeconds) {
        allTimeRequestNeeded = false;
        // What is reused is the reply record, not the row objects: those were destroyed at the
        // last quit, and ShowReceived makes them again because built is cleared below.
        State(Area::ALL_TIME).receiveState = Receive::RECEIVE_STATE_DATA_RECEIVED;
    } else {
        allTimeRequestNeeded = true;
        ClearAllTimeTemplate();
        State(Area::ALL_TIME).receiveState = Receive::RECEIVE_STATE_SENT;
    }
    for (AreaState& state : states) state.built = false;
    for (Area area : {Area::TOURNAMENT, Area::MONTHLY, Area::ALL_TIME}) {
        // The last list may have hidden the player's own line because it already held the player,
        // so each opening shows the line again.
        ShowObject(OwnRow(area), true);
    }
    // Hidden until ShowReceived has an answer to show, so the player cannot change area while the
    // first request is under way.
    ShowObject(switchButton, false);

    currentArea = Area::TOURNAMENT;
    ShowArea(Area::TOURNAMENT);
    ShowObject(loadingIndicator, true);
    ShowObject(contentObject, false);
    ClearTournamentTemplate();

    if (gameManager) {
        gameManager->ShowHeaderArea(false);
        gameManager->ShowSideArea(false);
        gameManager->ShowBottomArea(false);
        ShowObject(gameManager->fishingHud, false);
    }

    const auto& profile = GameManagerScript::profile;
    const std::string nickname = profile ? profile->nickname : std::string();
    Write(View(Area::TOURNAMENT).rankText, kNoPlace);
    Write(View(Area::TOURNAMENT).nameText, nickname);
    // The player's tournament and all-time weights come from the profile and are not replaced by
    // the reply; only the monthly weight waits for it.
    Write(View(Area::TOURNAMENT).weightText, Weight(profile ? profile->todaysOunces : 0));
    Write(View(Area::MONTHLY).rankText, kNoPlace);
    Write(View(Area::MONTHLY).nameText, nickname);
    Write(View(Area::MONTHLY).weightText, kNoPlace);
    Write(monthlyFeaturedText, kNoPlace);
    Write(View(Area::ALL_TIME).rankText, kNoPlace);
    Write(View(Area::ALL_TIME).nameText, nickname);
    Write(View(Area::ALL_TIME).weightText, Weight(profile ? profile->sessionOunces : 0));

    HidePrizeIcons();
    for (const auto& text : prizeLabelTexts) Write(text, kNotYet);
    for (const auto& text : prizeAmountTexts) Write(text, kNotYet);
    Write(View(Area::TOURNAMENT).headerText, kNotYet);
    Write(View(Area::ALL_TIME).headerText, kNotYet);

    for (std::size_t i = 0; i < kAreaCount; ++i) {
        if (const auto rect = RectOf(views[i].listContent)) {
            // Undoes any scrolling left from the last opening.
            rect->SetAnchoredPosition(states[i].homePosition);
        }
    }

    // Opened from the daily-contest page of the tutorial: that page is done.
    if (gameManager && OpenTutorialPopup(*gameManager)) {
        ForceTutorialNextIfOpen(*gameManager);
        if (profile) profile->dailyContestShown = true;
    }

    // Comes after the states are reset: with no server RequestArea sets the error at once, and a
    // reset to sent after that would leave the page loading with no answer to come.
    RequestArea(Area::TOURNAMENT);

    if (gameManager && gameManager->IsDeviceSuperHighDef()) {
        ScalePopup(true, kSuperHighDefScale);
    } else {
        ScalePopup(false, 1.0f);
    }
    PopupInitializePost(launch);
}

void PopupContestTopPlayersScript::RequestArea(Area area) {
    // This table and the next are indexed by the area's value, so both must keep the order
    // tournament, monthly, all-time. One entry out of step would file an answer under the wrong
    // area.
    static constexpr FishingMessageId kRequests[] = {
        FishingMessageId::FISHING_MESSAGE_ID_GET_CONTEST_TOP_PLAYERS,
        FishingMessageId::FISHING_MESSAGE_ID_GET_MONTHLY_TOP_PLAYERS,
        FishingMessageId::FISHING_MESSAGE_ID_GET_ALL_TIME_TOP_PLAYERS,
    };
    static constexpr void (PopupContestTopPlayersScript::*kCallbacks[])(RequestTicket&) = {
        &PopupContestTopPlayersScript::ContestTopPlayersReceivedCallback,
        &PopupContestTopPlayersScript::ContestMonthlyPlayersReceivedCallback,
        &PopupContestTopPlayersScript::ContestAllTimePlayersReceivedCallback,
    };
    const auto index = static_cast<std::size_t>(area);
    if (!gameManager || !gameManager->mainServer) {
        // Nobody to ask: the area says so rather than wait for ever.
        State(area).receiveState = Receive::RECEIVE_STATE_ERROR;
        return;
    }
    // The request may end after the page has gone; the handle reads empty then.
    const auto self = GetComponent<PopupContestTopPlayersScript>();
    const auto callback = kCallbacks[index];
    gameManager->mainServer->ServerQueueRequest(kRequests[index],
                                                TicketRetryType::TICKET_RETRY_TYPE_NO_RETRY, 0,
                                                [self, callback](RequestTicket& ticket) {
                                                    if (self) ((*self).*callback)(ticket);
                                                });
}

void PopupContestTopPlayersScript::ContestTopPlayersReceivedCallback(RequestTicket& ticket) {
    Received(Area::TOURNAMENT, ticket);
}

void PopupContestTopPlayersScript::ContestMonthlyPlayersReceivedCallback(RequestTicket& ticket) {
    Received(Area::MONTHLY, ticket);
}

void PopupContestTopPlayersScript::ContestAllTimePlayersReceivedCallback(RequestTicket& ticket) {
    Received(Area::ALL_TIME, ticket);
}

// Runs for an answer to any area, on show or not. It stores only the state; texts and rows wait
// for Update, so an answer for a hidden area does not disturb the one on show.
void PopupContestTopPlayersScript::Received(Area area, const RequestTicket& ticket) {
    const auto state = ReceiveStateFor(ticket.status);
    if (!state) return;
    State(area).receiveState = *state;
    if (area == Area::ALL_TIME && ticket.status == TICKET_STATUS_READY) {
        // PopupInitialize reuses the list only if this time is recent and allTimeHeld is set, and
        // that flag is set when rows are first built from an answer.
        allTimeReceivedTime = Now();
    }
    // Any other outcome ends here, and a plain failure shows only as the area's error text.
    if (ticket.status != TICKET_STATUS_FAILED_SERVER_ISSUE) return;
    // The server is lost: say so, and the main loop stops until the player reconnects.
    if (gameManager) {
        gameManager->StartPopup(
            gameManager->serverConnectFailedPopup, false,
            static_cast<int>(SERVER_ERROR::SERVER_ERROR_GET_STATUS_CONNECT_FAILURE));
    }
    if (const auto& session = GameManagerScript::session) {
        session->connectionState = SessionRecord::CONNECTION_STATE::STATE_BAD_CONNECTION;
    }
}

void PopupContestTopPlayersScript::Update() {
    if (isOpen) {
        // Each label names the area the button leads to, not the one on show: entry 0, used while
        // the tournament shows, offers the monthly leaders.
        static constexpr const char* kSwitchLabels[] = {
            "SHOW\nMONTHLY\nLEADERS", "SHOW\nALL-TIME\nLEADERS", "SHOW\nTOURNAMENT\nLEADERS"};
        Write(switchButtonLabel, kSwitchLabels[static_cast<std::size_t>(currentArea)]);
        UpdateMoreBelowArrow(currentArea);
        // Called on each frame while open, so an answer appears on the first Update after it
        // arrives, with no call from the callback.
        ShowReceived(currentArea);
        if (quitRequested) {
            // Cleared first, so one press closes the page once. The screen areas that
            // PopupInitialize hid are then shown again before the cleanup.
            quitRequested = false;
            if (gameManager) {
                gameManager->ShowHeaderArea(true);
                gameManager->ShowSideArea(true);
                gameManager->ShowBottomArea(true);
                ShowObject(gameManager->fishingHud, true);
            }
            DestroyRows();
            PopupCleanup();
        }
    }
    GenericPopupScript::Update();
}

// Shows the arrow while rows remain below the window. The content's y is 0 at the top and grows as
// the list scrolls up, so height minus y is what reaches down from the window's top. With 20 rows
// of 56 the content is 1120 high against a window of 616: the arrow shows at y 0 and goes from y
// 499 on, 5 units before the end.
void PopupContestTopPlayersScript::UpdateMoreBelowArrow(Area area) {
    const AreaView& view = View(area);
    ShowObject(view.moreBelowArrow, false);
    const auto content = RectOf(view.listContent);
    const auto window = RectOf(view.scrollView);
    if (!content || !window) return;
    const float contentHeight = content->size().y;
    const float windowHeight = window->size().y;
    // The first test matters for a short list pulled down to a negative y: 5 rows are 280 high,
    // under 584, so no arrow shows even when the second test would pass.
    if (contentHeight > windowHeight - 32.0f &&
        contentHeight - content->anchoredPosition().y > windowHeight + 5.0f) {
        ShowObject(view.moreBelowArrow, true);
    }
}

// Brings the page in line with the area's receive state. It runs again on each frame, so texts are
// simply rewritten, while the costly row building is held to the first frame with data.
void PopupContestTopPlayersScript::ShowReceived(Area area) {
    AreaState& state = State(area);
    // Still waiting: the loading indicator stays up and the content stays hidden.
    if (state.receiveState == Receive::RECEIVE_STATE_SENT) return;
    ShowObject(loadingIndicator, false);
    UpdateSwitchButton();
    ShowObject(contentObject, true);

    const ContestTopPlayersReply* reply = Reply();
    // Rows are built only from a reply that is there; without one the area reads as an error.
    const Receive received = reply ? state.receiveState : Receive::RECEIVE_STATE_ERROR;
    // True once per opening for an area, because built is set at the end of this method. An error
    // or an answer without data leaves built unset, so a good answer that comes later can still
    // make the rows.
    const bool firstData = received == Receive::RECEIVE_STATE_DATA_RECEIVED && !state.built;
    AreaView& view = View(area);
    const auto& profile = GameManagerScript::profile;
    const std::string bracketName = profile ? profile->rankTitle : std::string();

    switch (area) {
        case Area::TOURNAMENT:
            if (received == Receive::RECEIVE_STATE_ERROR) {
                Write(titleText, "Tournament: ERROR");
                Write(subtitleText, bracketName);
                Write(view.rankText, kNoPlace);
                // Must leave here: reply may be null in the error case, and the lines below read
                // through it.
                return;
            }
            Write(titleText, "Tournament: " + std::to_string(reply->tournamentNumber));
            Write(subtitleText, bracketName + " Bracket");
            if (received == Receive::RECEIVE_STATE_DATA_RECEIVED_NO_DATA) {
                Write(view.rankText, kNoPlace);
            } else if (firstData) {
                Write(view.rankText, RankText(reply->playerRank));
                BuildTournamentList();
                ListContentToTop(area);
            }
            // Filled for an answer without data too, so the prizes can be read even when there are
            // no rows.
            FillPrizeTable();
            break;
        case Area::MONTHLY:
            if (received == Receive::RECEIVE_STATE_DATA_RECEIVED) {
                Write(titleText, "Monthly Leaders");
                Write(subtitleText, "(All Brackets)");
                if (firstData) {
                    Write(view.rankText, RankText(reply->monthlyRank));
                    Write(view.weightText, Weight(reply->monthlyOunces));
                    BuildMonthlyList();
                    ListContentToTop(area);
                }
                break;
            }
            Write(titleText, "MONTHLY LEADERS");
            Write(view.rankText, kNoPlace);
            if (received == Receive::RECEIVE_STATE_ERROR) {
                Write(subtitleText, "(ERROR)");
                return;
            }
            Write(subtitleText, "(NO DATA)");
            FillPrizeTable();
            break;
        case Area::ALL_TIME:
            if (received == Receive::RECEIVE_STATE_DATA_RECEIVED) {
                Write(titleText, "All-Time Anglers");
                Write(subtitleText, "(All Brackets)");
                if (firstData) {
                    // From now on, reopening within kAllTimeReuseSeconds of the answer's arrival
                    // skips the request.
                    allTimeHeld = true;
                    Write(view.rankText, RankText(reply->allTimeRank));
                    BuildAllTimeList();
                    ListContentToTop(area);
                }
                break;
            }
            Write(titleText, "ALL-TIME LEADERS");
            Write(subtitleText, "(ERROR)");
            Write(view.rankText, kNoPlace);
            if (received == Receive::RECEIVE_STATE_DATA_RECEIVED_NO_DATA) FillPrizeTable();
            break;
        default:
            return;
    }
    if (firstData) state.built = true;
}

// Keeps the list's own x and puts y at 0, the top. Stopping the movement matters too: a scroll
// still gliding would carry the new list away from its top.
void PopupContestTopPlayersScript::ListContentToTop(Area area) {
    if (const auto rect = RectOf(View(area).listContent)) {
        rect->SetAnchoredPosition({State(area).homePosition.x, 0.0f});
    }
    if (const auto& scroll = State(area).scroll) scroll->StopMovement();
}

void PopupContestTopPlayersScript::ButtonPressedSwitchArea() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    currentArea = Next(currentArea);
    ShowArea(currentArea);
    // Held means no request is sent for this switch: tournament and monthly once their rows are
    // built, all-time when PopupInitialize found a recent answer. A tournament or monthly area
    // that failed has no rows, so it is asked for again when the player comes back to it.
    const bool held = (currentArea == Area::MONTHLY && State(Area::MONTHLY).built) ||
                      (currentArea == Area::ALL_TIME && !allTimeRequestNeeded) ||
                      (currentArea == Area::TOURNAMENT && State(Area::TOURNAMENT).built);
    if (held) {
        // The tournament area came first: whatever shows is what it left.
        if (currentArea == Area::TOURNAMENT) return;
        ShowObject(loadingIndicator, false);
        ShowObject(switchButton, true);
        ShowObject(contentObject, true);
        return;
    }
    ShowObject(loadingIndicator, true);
    ShowObject(switchButton, false);
    ShowObject(contentObject, false);
    RequestArea(currentArea);
}

void PopupContestTopPlayersScript::ButtonPressedQuit() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    quitRequested = true;
}

// Leaves one area object active and the others off. The dashes in the title and subtitle stand
// until ShowReceived writes the area's own words.
void PopupContestTopPlayersScript::ShowArea(Area area) {
    Write(titleText, kNotYet);
    Write(subtitleText, kNotYet);
    for (std::size_t i = 0; i < kAreaCount; ++i) {
        ShowObject(areaObjects[i], i == static_cast<std::size_t>(area));
    }
}

// Empties the row that stands in the scene to mark where the list begins. The rows on show are
// made from the registered template, so this does not touch them.
void PopupContestTopPlayersScript::ClearTemplate(Area area) {
    const auto& row = View(area).rowTemplate;
    for (const char* name : {"RankText", "NameText", "WeightText"}) Write(TextAt(row, name), "");
}

void PopupContestTopPlayersScript::ClearTournamentTemplate() {
    ClearTemplate(Area::TOURNAMENT);
    const auto& row = View(Area::TOURNAMENT).rowTemplate;
    for (const char* name : kPrizeImageNames) {
        if (row) ShowObject(row->Find(name), false);
    }
}

void PopupContestTopPlayersScript::ClearMonthlyTemplate() {
    ClearTemplate(Area::MONTHLY);
}

void PopupContestTopPlayersScript::ClearAllTimeTemplate() {
    ClearTemplate(Area::ALL_TIME);
}

void PopupContestTopPlayersScript::HidePrizeIcons() {
    for (const auto& icon : prizeIcons) ShowObject(icon, false);
}

// The game settings can take the switch away: it shows for a flag of 1 and is hidden for other
// values or without a game manager.
void PopupContestTopPlayersScript::UpdateSwitchButton() {
    const bool on = gameManager && gameManager->GameSettings().leaderboardsSwitchFlag == 1;
    ShowObject(switchButton, on);
}

void PopupContestTopPlayersScript::FillPrizeTable() {
    const ContestTopPlayersReply* reply = Reply();
    if (!reply) return;
    // Each prize's icon: its orb icon, then its coin icon, for the winner and the three tiers.
    const auto showIcon = [this](std::size_t prize, std::int32_t currency) {
        // Prize i owns icons 2i for orbs and 2i + 1 for coins, so the coin icon of prize 2 is
        // index 5. This only turns icons on; HidePrizeIcons clears them at each opening.
        if (currency == kPrizeOrbs) ShowObject(prizeIcons[2 * prize], true);
        if (currency == kPrizeCoins) ShowObject(prizeIcons[2 * prize + 1], true);
    };
    // The winner is paid in the first tier's currency, so prizes 0 and 1 share it.
    showIcon(0, reply->tier1Currency);
    showIcon(1, reply->tier1Currency);
    showIcon(2, reply->tier2Currency);
    showIcon(3, reply->tier3Currency);

    // With percents of 10, 25 and 100 the labels read Winner, Top 10%, Top 10-25% and All Others.
    // A third percent of 60 would make the last one Top 25-60%.
    const std::string p1 = std::to_string(reply->tier1Percent);
    const std::string p2 = std::to_string(reply->tier2Percent);
    Write(prizeLabelTexts[0], "Winner");
    Write(prizeLabelTexts[1], "Top " + p1 + "%");
    Write(prizeLabelTexts[2], "Top " + p1 + "-" + p2 + "%");
    Write(prizeLabelTexts[3], reply->tier3Percent == 100
                                  ? std::string("All Others")
                                  : "Top " + p2 + "-" + std::to_string(reply->tier3Percent) + "%");
    // The winner's amount is twice the first tier's: 500 shows as 1000. It is doubled in 64 bits
    // so that a large prize cannot overflow.
    Write(prizeAmountTexts[0], std::to_string(std::int64_t{reply->tier1Prize} * 2));
    Write(prizeAmountTexts[1], std::to_string(reply->tier1Prize));
    Write(prizeAmountTexts[2], std::to_string(reply->tier2Prize));
    Write(prizeAmountTexts[3], std::to_string(reply->tier3Prize));
}

void PopupContestTopPlayersScript::BuildTournamentList() {
    const ContestTopPlayersReply* reply = Reply();
    if (!reply) return;
    // The total is added only above 100 entrants; exactly 100 shows the plain heading.
    Write(View(Area::TOURNAMENT).headerText,
          reply->entrantCount > 100
              ? "TOURNAMENT LEADERS\n(" + std::to_string(reply->entrantCount) + " TOTAL)"
              : std::string("TOURNAMENT LEADERS"));
    BuildList(Area::TOURNAMENT, reply->rowCount, reply->tournamentRows, reply->playerRank);
}

void PopupContestTopPlayersScript::BuildMonthlyList() {
    const ContestTopPlayersReply* reply = Reply();
    if (!reply) return;
    Write(View(Area::MONTHLY).headerText, reply->monthlyRowCount == 100
                                              ? "TOP 100 ANGLERS\nTHIS MONTH"
                                              : "TOP ANGLERS\nTHIS MONTH");
    BuildList(Area::MONTHLY, reply->monthlyRowCount, reply->monthlyRows, reply->monthlyRank);
    // A featured weight of 0 means there is nobody to feature, and the line keeps the dashes from
    // PopupInitialize.
    if (reply->monthlyFeaturedOunces != 0) {
        Write(monthlyFeaturedText,
              reply->monthlyFeaturedName + "      " + Weight(reply->monthlyFeaturedOunces));
    }
}

void PopupContestTopPlayersScript::BuildAllTimeList() {
    const ContestTopPlayersReply* reply = Reply();
    if (!reply) return;
    Write(View(Area::ALL_TIME).headerText,
          reply->allTimeRowCount == 100 ? "TOP 100\nALL-TIME ANGLERS" : "ALL-TIME ANGLERS");
    BuildList(Area::ALL_TIME, reply->allTimeRowCount, reply->allTimeRows, reply->allTimeRank);
}

// Reaches the player's line as the parent of its rank text. Moving that text under another object
// would make the callers show or hide the wrong one.
engine::Handle<engine::SceneObject> PopupContestTopPlayersScript::OwnRow(Area area) const {
    const auto& rank = views[static_cast<std::size_t>(area)].rankText;
    engine::SceneObject* row = rank ? rank->gameObject().parentObject() : nullptr;
    return row ? row->handle() : engine::Handle<engine::SceneObject>();
}

// Makes one area's rows from the reply and decides whether the player's separate line is still
// needed. It adds to rowObjects without clearing them, so it must run once between two calls of
// DestroyRows, which the built flag sees to.
void PopupContestTopPlayersScript::BuildList(Area area, std::int32_t rowCount,
                                             const std::vector<LeaderboardRow>& rows,
                                             std::int32_t ownPlace) {
    AreaView& view = View(area);
    AreaState& state = State(area);
    // The record's count and its rows come from the server: never read past the rows held.
    const auto count = static_cast<std::size_t>(
        std::clamp<std::int64_t>(rowCount, 0, static_cast<std::int64_t>(rows.size())));
    if (const auto content = RectOf(view.listContent)) {
        // The height covers all counted rows: 20 rows of 56 give 1120. Scrolling and the arrow
        // below the list go by this size.
        content->SetSize({content->size().x, state.rowHeight * static_cast<float>(count)});
    }
    ClearTemplate(area);

    const auto templateRect = RectOf(view.rowTemplate);
    if (!templateRect) return;
    // Placed in the list's own space, a template's height apart: a list that arrives while the
    // page is still scaling in lands where it will rest.
    const engine::Transform& place = view.rowTemplate->transform();
    const float rowStep = templateRect->size().y;
    const ContestTopPlayersReply* reply = Reply();
    const auto ownRow = OwnRow(area);
    const auto ownStripe =
        ownRow ? ownRow->GetComponent<engine::Image>() : engine::Handle<engine::Image>();
    bool listed = false;
    for (std::size_t j = 0; j < count; ++j) {
        const LeaderboardRow& data = rows[j];
        // A skipped row still uses up its slot, since the position goes by j: with index 1
        // skipped, index 2 stays two steps down and a gap is left between.
        if (!data.Shown()) continue;
        const auto row = world().Instantiate(view.rowTemplatePath, view.rowTemplate->parent());
        // If a row cannot be made the list ends here, keeping the rows made so far and the
        // player's own line as it was.
        if (!row) return;
        row->SetActive(true);
        // Recorded as soon as it exists, so DestroyRows can remove it at quit.
        state.rowObjects.push_back(row);
        row->transform().SetLocalScale(place.localScale());
        row->transform().SetLocalRotation(place.localRotation());
        // With a step of 56, the third row, j 2, stands 112 below the template.
        row->transform().SetLocalPosition(place.localPosition() -
                                          glm::vec3(0.0f, rowStep * static_cast<float>(j), 0.0f));
        Write(TextAt(row, "RankText"), FormatWholeNumber(data.rank));
        Write(TextAt(row, "NameText"), data.name);
        Write(TextAt(row, "WeightText"), Weight(data.ounces));
        // A place of 0 or less means the player has none, and the first test keeps a row with the
        // same odd rank from passing as theirs. The match is by rank alone, so rows that share the
        // player's rank all take the own-line colour.
        if (ownPlace > 0 && data.rank == ownPlace) {
            listed = true;
            const auto stripe = row->GetComponent<engine::Image>();
            if (stripe && ownStripe) stripe->SetColor(ownStripe->color());
        }
        if (area != Area::TOURNAMENT || !reply) continue;
        const auto images = PrizeImagesFor(static_cast<int>(j), *reply);
        for (std::size_t i = 0; i < images.size(); ++i) {
            ShowObject(row->Find(kPrizeImageNames[i]), images[i]);
        }
    }
    // The separate line shows only when the list lacks the player's rank, so the player does not
    // appear twice.
    ShowObject(ownRow, !listed);
}

// Clearing the handles keeps a later quit from destroying the same rows again. The built flags
// stay set here; PopupInitialize resets them, so the next opening makes new rows.
void PopupContestTopPlayersScript::DestroyRows() {
    for (AreaState& state : states) {
        for (const auto& row : state.rowObjects) world().Destroy(row);
        state.rowObjects.clear();
    }
}
