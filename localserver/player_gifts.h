// Gifts the local server holds for its players until they take them: one per player at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "localserver/sql_statement.h"

namespace localserver {

struct HeldGift {
    std::string userId;
    // 0 coins, 1 blue orbs, 2 orbs, 3 unlimited casts.
    std::int64_t type = 0;
    std::int64_t amount = 0;
    // A single blank means "no message": the game then writes its own line.
    std::string message = " ";
};

// "USERID:TYPE:AMOUNT:MESSAGE" (the message may hold colons of its own; empty means none).
// Nullopt when a part is missing, the type is not 0 to 3 or the amount is not a whole number
// from 1 to 1000000.
std::optional<HeldGift> ParseHeldGift(std::string_view text);

class PlayerGifts {
  public:
    explicit PlayerGifts(SqlDatabase& db) : db_(db) {}

    bool CreateTable();
    // Holds the gift for its player; a gift already held is replaced.
    bool Hold(const HeldGift& gift);
    // The gift waiting for the player, if any.
    std::optional<HeldGift> Waiting(std::string_view userId) const;
    // The player took it: it is never offered again.
    bool Taken(std::string_view userId);

  private:
    SqlDatabase& db_;
};

}  // namespace localserver
