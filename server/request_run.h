// The one request runner: a request's sequence as a step machine that says what it waits for.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/http_client.h"
#include "server/request_kind.h"
#include "server/request_ticket.h"

class ServerScript;

using TicketCallback = std::function<void(RequestTicket&)>;

// What the sequence waits for before its next step.
struct RunWait {
    enum class Kind { kSeconds, kPostDone, kFinished };
    Kind kind = Kind::kFinished;
    float seconds = 0.0f;
};

// Wait for the line, then attempt while attempts remain: sign, post, wait, split, judge, fill;
// retry after the retry delay; at the end mark the ticket, call back and free the line. Every
// path reaches the end.
class RequestRun {
  public:
    RequestRun(ServerScript& server, std::shared_ptr<RequestTicket> ticket, const RequestKind& kind,
               RequestStart start, TicketCallback callback);

    // Runs to the next wait.
    RunWait Advance();
    // Whether a kPostDone wait is over: the post finished, or ran past its deadline.
    bool PostDone() const;
    // Ends a sequence stopped from outside: the ticket fails (no callback) and the line is freed.
    void Abandon();

    bool Finished() const { return step_ == Step::kFinished; }
    bool HoldsLine() const { return holdsLine_; }
    const RequestTicket& Ticket() const { return *ticket_; }

  private:
    enum class Step {
        kStart,
        kTakeLine,
        kAttempt,
        kAwaitPost,
        kAfterPost,
        kExamine,
        kEnd,
        kFinished
    };
    RunWait Wait(float seconds) const { return {RunWait::Kind::kSeconds, seconds}; }
    // Judges the reply in hand; the verdict of one attempt.
    AttemptVerdict Judge();
    RunWait Retry();
    bool PollWaits() const;

    ServerScript& server_;
    std::shared_ptr<RequestTicket> ticket_;
    const RequestKind& kind_;
    RequestStart start_;
    TicketCallback callback_;

    Step step_ = Step::kStart;
    std::vector<std::string> values_;
    std::int32_t retryCount_ = 0;
    std::shared_ptr<engine::HttpRequest> post_;
    double postDeadline_ = 0.0;
    bool holdsLine_ = false;
    // A notice went out: its ticket stays as it is at the end.
    bool noticePosted_ = false;
};
