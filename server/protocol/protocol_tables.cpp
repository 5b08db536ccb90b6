// The protocol's fixed texts, kept hidden in the binary and revealed when the tables are built.
#include "server/protocol/protocol_tables.h"

#include <tuple>

#include "engine/hidden_string.h"

namespace protocol {
namespace {

using engine::HiddenString;

// Turns a tuple of hidden texts into a vector of plain ones. The tuple allows entries of different
// types, and std::apply hands them all to the lambda as one argument pack. A braced list is
// evaluated from left to right, so entry i of the tuple becomes element i of the vector; the
// builders below rely on that order.
template <typename Tuple>
std::vector<std::string> RevealAll(const Tuple& hidden) {
    return std::apply([](const auto&... h) { return std::vector<std::string>{h.Reveal()...}; },
                      hidden);
}

// Position is meaning here: entry i becomes the prefix at index i, so the order may not change by
// itself.
constexpr auto kPrefixes = std::tuple{HiddenString("local/"), HiddenString("lan/"),
                                      HiddenString("dev/"), HiddenString("live/")};

// The addresses end in a slash and the paths built below start without one, so joining the two
// directly leaves a single slash between them.
constexpr HiddenString kProductionAddress("https://play.brindlecove.example/");
constexpr HiddenString kDevelopmentAddress("https://dev.brindlecove.example/");
// The loopback address: the default reaches a server on the same device, over plain HTTP.
constexpr HiddenString kDefaultAddress("http://127.0.0.1/");

// Three pieces per path; the version numbers go between them.
constexpr auto kPathPieces = std::tuple{
    HiddenString("bc/v"), HiddenString("."), HiddenString("/battle"),           // 0
    HiddenString("bc/v"), HiddenString("."), HiddenString("/battle/closer"),    // 1
    HiddenString("bc/v"), HiddenString("."), HiddenString("/contest/top"),      // 2
    HiddenString("bc/v"), HiddenString("."), HiddenString("/contest/results"),  // 3
    HiddenString("bc/v"), HiddenString("."), HiddenString("/contest/closer"),   // 4
    HiddenString("bc/v"), HiddenString("."), HiddenString("/nickname"),         // 5
    HiddenString("bc/v"), HiddenString("."), HiddenString("/stats"),            // 6
    HiddenString("bc/v"), HiddenString("."), HiddenString("/hearts"),           // 7
    HiddenString("bc/v"), HiddenString("."), HiddenString("/login"),            // 8
    HiddenString("bc/v"), HiddenString("."), HiddenString("/settings"),         // 9
    HiddenString("bc/v"), HiddenString("."), HiddenString("/status"),           // 10
    HiddenString("bc/v"), HiddenString("."), HiddenString("/x11"),              // 11
    HiddenString("bc/v"), HiddenString("."), HiddenString("/x12"),              // 12
    HiddenString("bc/v"), HiddenString("."), HiddenString("/x13"),              // 13
    HiddenString("bc/v"), HiddenString("."), HiddenString("/x14"),              // 14
    HiddenString("bc/v"), HiddenString("."), HiddenString("/lookup"),           // 15
    HiddenString("bc/v"), HiddenString("."), HiddenString("/x16"),              // 16
    HiddenString("bc/v"), HiddenString("."), HiddenString("/gift"),             // 17
};

// A name is known only by its position, so inserting or removing one in the middle shifts all that
// follow. The numbered names carry their own position and help in counting: after f62 at 62 come
// btype at 63, level at 64 and orbs at 65, then f66 at 66.
constexpr auto kFormFieldNames = std::tuple{
    HiddenString("uid"),  HiddenString("retry"),   HiddenString("sig"),
    HiddenString("adid"), HiddenString("bracket"), HiddenString("contest"),
    HiddenString("nick"), HiddenString("vmaj"),    HiddenString("vmin"),
    HiddenString("vsub"), HiddenString("adtype"),  HiddenString("f11"),
    HiddenString("f12"),  HiddenString("f13"),     HiddenString("f14"),
    HiddenString("f15"),  HiddenString("f16"),     HiddenString("f17"),
    HiddenString("f18"),  HiddenString("f19"),     HiddenString("f20"),
    HiddenString("f21"),  HiddenString("f22"),     HiddenString("f23"),
    HiddenString("f24"),  HiddenString("f25"),     HiddenString("f26"),
    HiddenString("f27"),  HiddenString("f28"),     HiddenString("f29"),
    HiddenString("f30"),  HiddenString("f31"),     HiddenString("f32"),
    HiddenString("f33"),  HiddenString("f34"),     HiddenString("f35"),
    HiddenString("f36"),  HiddenString("f37"),     HiddenString("platform"),
    HiddenString("paid"), HiddenString("rsv"),     HiddenString("f41"),
    HiddenString("f42"),  HiddenString("f43"),     HiddenString("f44"),
    HiddenString("f45"),  HiddenString("f46"),     HiddenString("f47"),
    HiddenString("f48"),  HiddenString("f49"),     HiddenString("f50"),
    HiddenString("f51"),  HiddenString("f52"),     HiddenString("f53"),
    HiddenString("f54"),  HiddenString("f55"),     HiddenString("f56"),
    HiddenString("f57"),  HiddenString("f58"),     HiddenString("f59"),
    HiddenString("f60"),  HiddenString("f61"),     HiddenString("f62"),
    HiddenString("btype"),  HiddenString("level"),     HiddenString("orbs"),
    HiddenString("f66"),  HiddenString("f67"),     HiddenString("f68"),
    HiddenString("orbsout"),  HiddenString("battle"),     HiddenString("f71"),
    HiddenString("f72"),  HiddenString("gtime"),     HiddenString("opp"),
    HiddenString("prior"),  HiddenString("f76"),     HiddenString("f77"),
    HiddenString("f78"),  HiddenString("f79"),     HiddenString("f80"),
    HiddenString("f81"),  HiddenString("f82"),     HiddenString("f83"),
    HiddenString("f84"),  HiddenString("f85"),     HiddenString("board"),
    HiddenString("f87"),  HiddenString("f88"),     HiddenString("friend"),
    HiddenString("f90"),  HiddenString("f91"),
};

// Stops the build when a path lacks a piece or the path count changes alone. With 18 paths there
// must be 54 pieces, which keeps the index 3 * i + 2 in range: for the last path, 17, it is 53.
static_assert(std::tuple_size_v<decltype(kPathPieces)> == 3 * kNumRequestPaths);
// Catches a missing or an extra name, but not two names that have changed places.
static_assert(std::tuple_size_v<decltype(kFormFieldNames)> == kNumFormFieldNames);

}  // namespace

// A new server type needs its prefix in kPrefixes as well, since the loop reads one entry for each
// index below kNumServerTypes.
std::array<std::string, kNumServerTypes> BuildServerTypePrefixes() {
    const auto revealed = RevealAll(kPrefixes);
    std::array<std::string, kNumServerTypes> prefixes;
    for (int i = 0; i < kNumServerTypes; ++i) prefixes[i] = revealed[i];
    return prefixes;
}

// Nothing is cached here: this and the two functions below reveal their text again at every call,
// so a caller that needs it often should keep the result.
std::string ProductionAddress() {
    return kProductionAddress.Reveal();
}
std::string DevelopmentAddress() {
    return kDevelopmentAddress.Reveal();
}
std::string DefaultAddress() {
    return kDefaultAddress.Reveal();
}

// Path i lands at index i, matching the numbers beside the pieces.
std::vector<std::string> BuildRequestPaths() {
    const auto pieces = RevealAll(kPathPieces);
    std::vector<std::string> paths;
    paths.reserve(kNumRequestPaths);
    for (int i = 0; i < kNumRequestPaths; ++i) {
        // Path i owns pieces 3i to 3i + 2, and the numbers fill the two gaps. For i = 6 these are
        // pieces 18, 19 and 20: "bc/v", the major number, ".", the minor number, "/stats". All
        // paths take the same two constants, so a version change moves every one of them together.
        paths.push_back(pieces[3 * i] + std::to_string(kMajorVersion) + pieces[3 * i + 1] +
                        std::to_string(kMinorVersion) + pieces[3 * i + 2]);
    }
    return paths;
}

// The index in the result is the position in kFormFieldNames, and the assertion above fixes its
// length at kNumFormFieldNames.
std::vector<std::string> BuildFormFieldNames() {
    return RevealAll(kFormFieldNames);
}

}  // namespace protocol
