// The session's statistics-upload requests: what is asked for, what is in flight, how each ended.
#include <algorithm>

#include "core/session_record.h"

namespace {

using enum FishingMessageId;

// The order of these tests is the priority among the kinds. It serves both a new request and the
// choice of the next upload, so the two agree: contest data, gift and missed fish together give
// contest data.
FishingMessageId KindOf(bool contestData, bool bracket, bool gift, bool missFish) {
    if (contestData) return FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_CONTEST_DATA;
    if (bracket) return FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_BRACKET;
    if (gift) return FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_GIFT;
    if (missFish) return FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_MISS_FISH;
    return FISHING_MESSAGE_ID_SEND_PLAYER_STATS;
}

// The mark that says a kind is asked for: its variant flag, or the plain upload's.
template <class Session>
auto& WantedMark(Session& s, FishingMessageId kind) {
    // The result is a reference into the session, const when the session is const, so the same
    // lookup serves reading and setting. A kind that is none of the four variants lands on the
    // plain mark.
    switch (kind) {
        case FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_CONTEST_DATA:
            return s.uploadContestData;
        case FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_BRACKET:
            return s.uploadBracket;
        case FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_GIFT:
            return s.uploadGift;
        case FISHING_MESSAGE_ID_SEND_PLAYER_STATS_UPDATE_MISS_FISH:
            return s.uploadMissFish;
        default:
            return s.statsUploads.plainWanted;
    }
}

bool AnythingWanted(const SessionRecord& s) {
    return s.uploadContestData || s.uploadBracket || s.uploadGift || s.uploadMissFish ||
           s.statsUploads.plainWanted;
}

}  // namespace

std::size_t StatsUploadLedger::KindIndex(FishingMessageId kind) {
    const auto index = static_cast<std::int64_t>(kind) -
                       static_cast<std::int64_t>(FISHING_MESSAGE_ID_SEND_PLAYER_STATS);
    // An id outside the five kinds shares slot 0 with the plain upload, so the arrays are never
    // indexed out of range.
    return index >= 0 && index < static_cast<std::int64_t>(kKinds) ? static_cast<std::size_t>(index)
                                                                   : 0;
}

StatsUploadReceipt SessionRecord::RequestStatsUpload(bool contestData, bool bracket, bool gift,
                                                     bool missFish) {
    StatsUploadLedger& l = statsUploads;
    // Serials start at 1 and grow with each request of whatever kind, so the zeros in a fresh
    // ledger never answer for a real request.
    const StatsUploadReceipt receipt{KindOf(contestData, bracket, gift, missFish), ++l.serial};
    // Only the winning kind is marked; the other flags of the call leave no trace.
    WantedMark(*this, receipt.kind) = true;
    // A new change goes as soon as the line is free, whatever wait a failure had set.
    l.retryWaitSeconds = 0.0f;
    statsUploadPending = true;
    statsUploadResult = 0;
    return receipt;
}

std::int32_t SessionRecord::StatsUploadResultOf(const StatsUploadReceipt& receipt) const {
    const std::size_t k = StatsUploadLedger::KindIndex(receipt.kind);
    // Accepted is looked at first because a failure stays on record after its retry succeeds. A
    // receipt with serial 4 reads -1 after failed becomes 4, then 1 once accepted reaches 4 or
    // more.
    if (statsUploads.accepted[k] >= receipt.serial) return 1;
    if (statsUploads.failed[k] >= receipt.serial) return -1;
    return 0;
}

bool SessionRecord::StatsUploadAskedFor(FishingMessageId kind) const {
    // takenKind keeps its value after an upload ends, so it counts only while a ticket is out.
    if (statsUploadTicket != -1 && statsUploads.takenKind == kind) return true;
    return WantedMark(*this, kind);
}

FishingMessageId SessionRecord::StatsUploadMessageId() const {
    return KindOf(uploadContestData, uploadBracket, uploadGift, uploadMissFish);
}

// The wait runs down only through these calls, and only while something is wanted and no upload is
// out. With a wait of 2 seconds and looks 0.5 apart, the fourth look answers true.
bool SessionRecord::StatsUploadDue(float elapsedSeconds) {
    if (statsUploadTicket != -1) return false;
    if (!AnythingWanted(*this)) return false;
    if (statsUploads.retryWaitSeconds > 0.0f) {
        statsUploads.retryWaitSeconds -= elapsedSeconds;
        return statsUploads.retryWaitSeconds <= 0.0f;
    }
    return true;
}

void SessionRecord::StatsUploadTaken(std::int32_t ticket) {
    StatsUploadLedger& l = statsUploads;
    // The kind must be read before its mark is cleared below, since afterwards
    // StatsUploadMessageId() names the next one.
    l.takenKind = StatsUploadMessageId();
    // This may include serials of other variants. With contest data at 3 and a gift at 4, the
    // contest upload takes serial 4, but the gift's receipt looks in its own slot and stays open.
    l.takenSerial = l.serial;
    // Any upload sends the newest values, so it carries the plain requests too.
    l.plainWanted = false;
    WantedMark(*this, l.takenKind) = false;
    l.retryWaitSeconds = 0.0f;
    statsUploadTicket = ticket;
    statsUploadPending = true;
    statsUploadResult = 0;
}

void SessionRecord::StatsUploadFinished(bool accepted) {
    StatsUploadLedger& l = statsUploads;
    const std::size_t k = StatsUploadLedger::KindIndex(l.takenKind);
    const std::size_t plain = StatsUploadLedger::KindIndex(FISHING_MESSAGE_ID_SEND_PLAYER_STATS);
    auto& outcome = accepted ? l.accepted : l.failed;
    outcome[k] = std::max(outcome[k], l.takenSerial);
    // The plain slot is settled as well, since plain requests travel with an upload of any kind.
    outcome[plain] = std::max(outcome[plain], l.takenSerial);
    statsUploadTicket = -1;
    const bool newerRequests = l.serial > l.takenSerial;
    if (accepted) {
        l.retryDelaySeconds = 0.0f;
    } else {
        // Plain requests that went along need no mark of their own: the retry takes a serial at
        // least as high and settles the plain slot too.
        WantedMark(*this, l.takenKind) = true;
        // Failures in a row give 2, 4, 8, 16, 32 and then 60 seconds. The delay grows even when
        // newer requests cancel the wait this time.
        l.retryDelaySeconds =
            std::clamp(l.retryDelaySeconds * 2.0f, StatsUploadLedger::kFirstRetrySeconds,
                       StatsUploadLedger::kLongestRetrySeconds);
        l.retryWaitSeconds = newerRequests ? 0.0f : l.retryDelaySeconds;
    }
    // Worked out after the failed kind is marked again, so a failure always leaves the upload
    // pending.
    statsUploadPending = AnythingWanted(*this);
    // A success settles only once nothing more is owed; a failure shows until a newer request
    // sends the next upload at once.
    if (accepted) {
        statsUploadResult = statsUploadPending ? 0 : 1;
    } else {
        statsUploadResult = newerRequests ? 0 : -1;
    }
}

void SessionRecord::StatsUploadsAbandoned() {
    StatsUploadLedger& l = statsUploads;
    // Every request so far counts as failed, yet receipts already accepted still read 1 because
    // accepted is left alone and is checked first.
    for (auto& failed : l.failed) failed = l.serial;
    uploadContestData = uploadBracket = uploadGift = uploadMissFish = false;
    l.plainWanted = false;
    l.retryWaitSeconds = 0.0f;
    statsUploadTicket = -1;
    statsUploadPending = false;
    statsUploadResult = -1;
}
