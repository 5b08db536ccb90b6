// A popup's wait for the statistics upload that carries its own change: an upload already on its
// way when the change was made went out without it, so its end does not count.
#pragma once

#include <cstdint>

class SessionRecord;

class OwnUploadWait {
  public:
    // Asks for a plain upload. When one is already out, the wait first lets that one end and
    // then makes sure another follows.
    void Request(SessionRecord& session);
    // 1 once the upload with the change is done, -1 when it failed (it is asked for again at
    // once), 0 while it is awaited. Before any Request it reads the session as it stands.
    int Poll(SessionRecord& session);

  private:
    // The ticket of the upload that was out when the change was made; -1 for none.
    std::int32_t earlierTicket_ = -1;
};
