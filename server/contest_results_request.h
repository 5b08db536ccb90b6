// The contest-results request: the outcome of the oldest finished tournament the player fished
// in, written into the ContestResultsReply.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/request_kind.h"
#include "server/server_reply_records.h"

// Sends the profile's user id and the first (oldest) entry of its previous contests; with no
// previous contest the ticket fails at once and nothing is posted. A wrong field count, a
// number that does not read, an empty body or a transport error is a failed attempt; a status
// other than 0 fails the ticket without another attempt. Failures never count toward a lost
// server.
const RequestKind& ContestResultsRequestKind();

// Judges a split reply of the contest-results request. A status other than 0 is written and
// ends the request; an outcome of -1 is the server's "no result" (NO_DATA); an outcome of 2
// writes the eleven values, and a rank of -1 among them is NO_DATA too, otherwise READY; any
// other outcome ends the request. Nullopt, with nothing written, for a reply that does not read
// as thirteen fields of the right kinds.
std::optional<AttemptVerdict> FillContestResultsReply(const std::vector<std::string>& fields,
                                                      ContestResultsReply& record);
