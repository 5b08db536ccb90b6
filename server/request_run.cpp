// The request runner's steps.
#include "server/request_run.h"

#include "core/trace.h"
#include "server/protocol/reply_text.h"
#include "server/server_script.h"

namespace {
using enum TicketStatus;

bool IsFinal(TicketStatus status) {
    return status == TICKET_STATUS_READY || status == TICKET_STATUS_NO_DATA;
}

// Numbers only: the ticket's values are the player's business.
void TraceEnd(const RequestTicket& ticket) {
    Trace("request", {{"id", std::to_string(static_cast<std::int32_t>(ticket.messageID))},
                      {"ticket", std::to_string(ticket.ticketID)},
                      {"status", std::to_string(static_cast<std::int32_t>(ticket.status))}});
}
}  // namespace

RequestRun::RequestRun(ServerScript& server, std::shared_ptr<RequestTicket> ticket,
                       const RequestKind& kind, RequestStart start, TicketCallback callback)
    : server_(server),
      ticket_(std::move(ticket)),
      kind_(kind),
      start_(start),
      callback_(std::move(callback)) {}

// Runs steps until one has to wait, then returns what to wait for; the next call resumes at step_.
// A break out of the switch goes straight on to the next step without returning.
RunWait RequestRun::Advance() {
    for (;;) {
        switch (step_) {
            case Step::kStart: {
                auto values = kind_.gather ? kind_.gather(server_, start_) : std::nullopt;
                if (!values || kind_.layout == nullptr ||
                    values->size() != kind_.layout->fields.size()) {
                    // The line is not held yet, so the end step leaves the in-flight mark of
                    // another run alone.
                    step_ = Step::kEnd;
                    break;
                }
                values_ = std::move(*values);
                retryCount_ = 0;
                step_ = Step::kTakeLine;
                break;
            }
            case Step::kTakeLine:
                // One request at a time for the whole server object. The step does not change, so
                // the mark is tested again after the wait.
                if (server_.requestInFlight) return Wait(1.0f);
                server_.requestInFlight = true;
                holdsLine_ = true;
                if (kind_.marksSent) ticket_->status = TICKET_STATUS_SENT;
                server_.requestPath = server_.PathFor(kind_.layout->pathIndex);
                step_ = Step::kAttempt;
                break;
            case Step::kAttempt:
                // retryCount_ starts at 0, so a maxRetries of 2 allows three attempts, at counts
                // 0, 1 and 2; at 3 the run ends.
                if (ticket_->maxRetries < retryCount_ || ticket_->status == TICKET_STATUS_READY) {
                    step_ = Step::kEnd;
                    break;
                }
                // Waiting for the tables uses up no attempt.
                if (kind_.waitsForTables && !server_.tablesReady) return Wait(1.0f);
                if (kind_.beforeAttempt) kind_.beforeAttempt(server_, values_);
                post_ = server_.Post(*kind_.layout, values_);
                if (!kind_.readsReply) {
                    // A notice that could not even be posted has failed like any request.
                    noticePosted_ = post_ != nullptr;
                    step_ = Step::kEnd;
                    break;
                }
                // The timeout runs from the post, so the poll wait below counts against it.
                postDeadline_ = server_.Now() + server_.postTimeout;
                step_ = Step::kAwaitPost;
                if (PollWaits()) return Wait(server_.pollInterval);
                break;
            case Step::kAwaitPost:
                // The step moves on before the wait, so the post is not tested here again; one
                // that ran out of time is caught in the examine step.
                step_ = Step::kAfterPost;
                if (!PostDone()) return {RunWait::Kind::kPostDone};
                break;
            case Step::kAfterPost:
                step_ = Step::kExamine;
                if (PollWaits()) return Wait(server_.pollInterval);
                break;
            case Step::kExamine:
                // A post that is still not done here ran past its deadline: a transport error.
                if (!post_ || !post_->Done() || !post_->Error().empty()) {
                    // On the last attempt the ticket fails now, before the retry delay, and not
                    // only when the run ends.
                    if (retryCount_ == ticket_->maxRetries) {
                        server_.ServerTicketFailed(*ticket_, kind_.failuresCountAsServerIssue);
                    }
                    return Retry();
                }
                switch (Judge()) {
                    case AttemptVerdict::kReady:
                        server_.ServerTicketReady(*ticket_);
                        step_ = Step::kEnd;
                        break;
                    case AttemptVerdict::kNoData:
                        ticket_->status = TICKET_STATUS_NO_DATA;
                        step_ = Step::kEnd;
                        break;
                    case AttemptVerdict::kEnd:
                        step_ = Step::kEnd;
                        break;
                    case AttemptVerdict::kRetry:
                        return Retry();
                }
                break;
            case Step::kEnd: {
                // Used-up attempts, a kEnd verdict and a failed gather can all arrive here with
                // the ticket unsettled, and this gives it its failed mark. A posted notice keeps
                // its status.
                if (!noticePosted_ && !IsFinal(ticket_->status)) {
                    server_.ServerTicketFailed(*ticket_, kind_.failuresCountAsServerIssue);
                }
                // Set before the callback runs, so a call to Advance or Abandon from inside it, or
                // after it throws, finds the run finished and does not repeat the end.
                step_ = Step::kFinished;
                post_.reset();
                TraceEnd(*ticket_);
                // The line is freed even when the caller's callback throws.
                struct FreeLine {
                    RequestRun& run;
                    ~FreeLine() {
                        if (run.holdsLine_) run.server_.requestInFlight = false;
                        run.holdsLine_ = false;
                    }
                } freeLine{*this};
                // A line this run holds stays held during the callback, so a request started from
                // it has to wait. The run must also outlive the callback, because freeLine uses it
                // afterwards.
                if (callback_) callback_(*ticket_);
                return {RunWait::Kind::kFinished};
            }
            case Step::kFinished:
                return {RunWait::Kind::kFinished};
        }
    }
}

bool RequestRun::PostDone() const {
    return !post_ || post_->Done() || server_.Now() >= postDeadline_;
}

// The tests go from coarse to fine: no bytes, wrong field count, unreadable reply, the filler's
// own verdict, then the status code. Needs post_ to be set, which the examine step checks first.
AttemptVerdict RequestRun::Judge() {
    if (post_->BytesReceived() == 0) return kind_.onEmptyReply;
    const auto fields = protocol::SplitReply(post_->Text());
    if (kind_.expectedFieldCount &&
        fields.size() != static_cast<std::size_t>(*kind_.expectedFieldCount)) {
        return AttemptVerdict::kRetry;
    }
    // A reply that does not read as its kind's layout is a failed attempt like any other.
    const ReplyOutcome outcome = kind_.fill ? kind_.fill(server_, fields) : ReplyOutcome{};
    // A kind without a filler also ends up here, since an empty ReplyOutcome is not well formed.
    if (!outcome.wellFormed) return AttemptVerdict::kRetry;
    if (outcome.verdict) return *outcome.verdict;
    return outcome.statusCode == kind_.successStatusCode ? AttemptVerdict::kReady
                                                         : kind_.onOtherStatus;
}

bool RequestRun::PollWaits() const {
    // A poll interval of nothing is no wait at all, not a frame's.
    return kind_.pollWaitsAroundPost && server_.pollInterval > 0.0f;
}

// The line stays held through the delay, so other requests wait until this run ends.
RunWait RequestRun::Retry() {
    step_ = Step::kAttempt;
    ++retryCount_;
    return Wait(server_.retryDelay);
}

// Ends the run from outside without running the callback. After a normal end, or a second time, it
// does nothing, and the in-flight mark is cleared only when this run holds the line.
void RequestRun::Abandon() {
    if (step_ == Step::kFinished) return;
    if (!IsFinal(ticket_->status)) server_.ServerTicketFailed(*ticket_, false);
    TraceEnd(*ticket_);
    if (holdsLine_) server_.requestInFlight = false;
    holdsLine_ = false;
    post_.reset();
    step_ = Step::kFinished;
}
