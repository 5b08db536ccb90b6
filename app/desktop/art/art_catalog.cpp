/*
 * Answers requests for textures, models, sprites and icons by name, drawing each from JSON
 * descriptions parsed once when the catalog is built. A name is first looked up as an entry of its
 * own; failing that, its trailing number may pick a lake, and a shared per-lake entry is drawn in
 * that lake's colours. The Has functions follow the same lookup without drawing, so a change to
 * one side needs the same change on the other. Missing or malformed data yields an empty result,
 * and nothing drawn is kept here, so repeated requests draw again.
 */
#include "app/desktop/art/art_catalog.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include "app/desktop/art/art_colour.h"
#include "app/desktop/art/art_data.h"
#include "app/desktop/art/fish_models.h"
#include "app/desktop/art/icon_font.h"
#include "app/desktop/art/landscape_models.h"
#include "app/desktop/art/noise_textures.h"
#include "app/desktop/art/prop_models.h"
#include "app/desktop/art/sprite_art.h"

namespace art {

namespace {

// With exceptions switched off, malformed text parses to a discarded value, which is not an
// object; the catalog then behaves as if that description were empty.
nlohmann::json Parse(std::string_view text) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

// The fallback is static because the result is a reference: a temporary empty object would be gone
// by the time the caller used it.
const nlohmann::json& Section(const nlohmann::json& file, const char* key) {
    static const nlohmann::json empty = nlohmann::json::object();
    if (!file.contains(key) || !file.at(key).is_object()) return empty;
    return file.at(key);
}

// The pointer leads into the section itself, so it is good for as long as that JSON lives and
// stays unchanged. An entry that is not an object counts as missing.
const nlohmann::json* Entry(const nlohmann::json& section, std::string_view name) {
    const auto it = section.find(std::string(name));
    return it == section.end() || !it->is_object() ? nullptr : &*it;
}

// The words of a button's name ("QuitButton": quit, button; "Spot2Button": spot, 2, button) or
// label ("NO THANKS": no, thanks), in lower case.
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    auto finish = [&] {
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c)) {
            finish();
            continue;
        }
        // A word ends where a capital follows a small letter, and where letters meet digits.
        const unsigned char before = i > 0 ? static_cast<unsigned char>(text[i - 1]) : ' ';
        // A capital after another capital does not split, which keeps "THANKS" whole; it also
        // means "OKButton" comes out as the single word "okbutton".
        const bool upper = std::isupper(c) != 0;
        if ((upper && std::islower(before)) ||
            (std::isalnum(before) && (std::isdigit(c) != 0) != (std::isdigit(before) != 0))) {
            finish();
        }
        word.push_back(static_cast<char>(std::tolower(c)));
    }
    // The last word has no separator after it, so it is added here.
    finish();
    return words;
}

// Starts from FishSkin's own defaults and passes each one as the fallback, so a description need
// only list what differs.
FishSkin SkinFrom(const nlohmann::json& d) {
    FishSkin s;
    s.back = ColourOf(d, "back", s.back);
    s.side = ColourOf(d, "side", s.side);
    s.belly = ColourOf(d, "belly", s.belly);
    s.fins = ColourOf(d, "fins", s.fins);
    s.eye = ColourOf(d, "eye", s.eye);
    s.mark = ColourOf(d, "mark", s.mark);
    if (d.contains("marking") && d["marking"].is_string()) s.marking = d["marking"];
    return s;
}

FishBuild BuildFrom(const nlohmann::json& d) {
    FishBuild b;
    b.depth = NumberOf(d, "depth", b.depth);
    b.width = NumberOf(d, "width", b.width);
    // The hump is held between 0.1 and 0.9, so a described 0.95 becomes 0.9; the other measures
    // are taken as they come.
    b.hump = std::clamp(NumberOf(d, "hump", b.hump), 0.1f, 0.9f);
    b.tail = NumberOf(d, "tail", b.tail);
    b.dorsal = NumberOf(d, "dorsal", b.dorsal);
    return b;
}

std::string StringOf(const nlohmann::json& d, const char* key) {
    return d.contains(key) && d[key].is_string() ? d[key].get<std::string>() : std::string();
}

}  // namespace

// Built on the first call and shared from then on; C++ makes the initialisation of a function's
// static happen once even with several threads.
const Catalog& Catalog::Game() {
    static const Catalog catalog(ArtData("lakes"), ArtData("textures"), ArtData("models"),
                                 ArtData("sprites"), ArtData("icons"));
    return catalog;
}

Catalog::Catalog(std::string_view lakes, std::string_view textures, std::string_view models,
                 std::string_view sprites, std::string_view icons)
    : lakes_(Parse(lakes)),
      textures_(Parse(textures)),
      models_(Parse(models)),
      sprites_(Parse(sprites)),
      icons_(Parse(icons)) {}

int Catalog::lakeCount() const {
    return lakes_.contains("lakes") && lakes_["lakes"].is_array()
               ? static_cast<int>(lakes_["lakes"].size())
               : 0;
}

// The range test also covers a missing "lakes" list, for which lakeCount() is 0: the const
// operator[] below must not be asked for a key that is absent. The result points into lakes_ and
// lives as long as the catalog.
const nlohmann::json* Catalog::LakeColours(int lake, const std::string& key) const {
    if (lake < 0 || lake >= lakeCount()) return nullptr;
    const auto& entry = lakes_["lakes"][static_cast<std::size_t>(lake)];
    if (!entry.is_object() || !entry.contains(key)) return nullptr;
    return &entry[key];
}

std::optional<Catalog::PerLake> Catalog::FindPerLake(const nlohmann::json& perLake,
                                                     std::string_view name) const {
    // The name's trailing number is the lake's, counted from the entry's "first" (1 unless set).
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    // A name needs both a stem and a number of one to three digits. The limit keeps the number at
    // 999 or less, so the conversion below cannot overflow and its result needs no check.
    if (digits == name.size() || digits == 0 || name.size() - digits > 3) return std::nullopt;
    const nlohmann::json* entry = Entry(perLake, name.substr(0, digits));
    if (!entry) return std::nullopt;
    int number = 0;
    std::from_chars(name.data() + digits, name.data() + name.size(), number);
    // With "first" left at 1, a name ending in 12 means lake index 11; with "first" at 0 it means
    // index 12. An index outside the lake list gives no match.
    const int lake = number - static_cast<int>(NumberOf(*entry, "first", 1.0f));
    if (lake < 0 || lake >= lakeCount()) return std::nullopt;
    return PerLake{entry, lake};
}

std::optional<TextureArt> Catalog::Texture(std::string_view name) const {
    const nlohmann::json* d = Entry(Section(textures_, "textures"), name);
    // The seed comes from the name, so the same texture looks the same on every request. Names of
    // equal length share a seed.
    int seed = static_cast<int>(name.size());
    std::vector<glm::vec4> palette;
    if (d) {
        palette = PaletteOf(d->contains("palette") ? (*d)["palette"] : (*d)["gradient"]);
    } else if (const auto perLake = FindPerLake(Section(textures_, "per_lake"), name)) {
        d = perLake->entry;
        // The lake's index sets one lake's noise apart from the next: index 2 with a six-letter
        // name gives 2 * 31 + 6 = 68.
        seed = perLake->lake * 31 + seed;
        const nlohmann::json* colours = LakeColours(perLake->lake, StringOf(*d, "from"));
        if (!colours) return std::nullopt;
        palette = PaletteOf(*colours);
    } else {
        return std::nullopt;
    }
    if (palette.empty()) return std::nullopt;
    TextureArt out;
    out.tiling = NumberOf(*d, "tiling", 1.0f);
    const int size = static_cast<int>(NumberOf(*d, "size", 128.0f));
    // The presence of "gradient" alone selects a sky. A per-lake entry can use it purely as that
    // switch, since its colours have already come from the lake.
    if (d->contains("gradient")) {
        SkyLook sky;
        sky.gradient = palette;
        sky.clouds = NumberOf(*d, "clouds", 0.0f);
        sky.size = size;
        sky.seed = seed;
        out.image = MakeSkyTexture(sky);
    } else {
        NoiseLook look;
        look.palette = palette;
        look.size = size;
        look.scale = static_cast<int>(NumberOf(*d, "scale", 4.0f));
        look.octaves = static_cast<int>(NumberOf(*d, "octaves", 4.0f));
        look.stretch = NumberOf(*d, "stretch", 1.0f);
        look.speckle = NumberOf(*d, "speckle", 0.0f);
        look.seed = seed;
        out.image = MakeNoiseTexture(look);
    }
    return out;
}

// Tells whether a description can be found, not whether Texture will succeed: the palette is not
// examined here.
bool Catalog::HasTexture(std::string_view name) const {
    if (Entry(Section(textures_, "textures"), name)) return true;
    const auto perLake = FindPerLake(Section(textures_, "per_lake"), name);
    return perLake && LakeColours(perLake->lake, StringOf(*perLake->entry, "from"));
}

bool Catalog::IsSkin(std::string_view name) const {
    return Entry(Section(models_, "fish_skins"), name) != nullptr;
}

std::optional<Mesh> Catalog::Model(std::string_view name, std::string_view skin) const {
    if (const nlohmann::json* body = Entry(Section(models_, "fish_bodies"), name)) {
        const nlohmann::json* look = Entry(Section(models_, "fish_skins"), skin);
        // An unknown or empty skin name is no failure: the body's own "skin" is tried next, and
        // after that the plain FishSkin defaults are used.
        if (!look) look = Entry(Section(models_, "fish_skins"), StringOf(*body, "skin"));
        return MakeFish(BuildFrom(*body), look ? SkinFrom(*look) : FishSkin{});
    }
    if (const nlohmann::json* prop = Entry(Section(models_, "props"), name)) {
        return MakeProp(StringOf(*prop, "kind"),
                        prop->contains("colours") ? (*prop)["colours"] : nlohmann::json::object());
    }
    if (const auto perLake = FindPerLake(Section(models_, "per_lake"), name)) {
        const nlohmann::json* colours =
            LakeColours(perLake->lake, StringOf(*perLake->entry, "from"));
        if (!colours) return std::nullopt;
        // A kind other than these two falls through to the empty result at the end. HasModel lists
        // the same kinds, so a new one has to be added in both places.
        const std::string kind = StringOf(*perLake->entry, "kind");
        if (kind == "hills") return MakeHills(PaletteOf(*colours), perLake->lake + 1);
        if (kind == "trees") return MakeTreeLine(PaletteOf(*colours), perLake->lake + 1);
    }
    return std::nullopt;
}

bool Catalog::HasModel(std::string_view name) const {
    if (Entry(Section(models_, "fish_bodies"), name)) return true;
    // A name found among the props is settled here, even when its kind is unknown; the per-lake
    // entries are not tried, just as in Model.
    if (const nlohmann::json* prop = Entry(Section(models_, "props"), name)) {
        return IsPropKind(StringOf(*prop, "kind"));
    }
    const auto perLake = FindPerLake(Section(models_, "per_lake"), name);
    if (!perLake) return false;
    const std::string kind = StringOf(*perLake->entry, "kind");
    return (kind == "hills" || kind == "trees") &&
           LakeColours(perLake->lake, StringOf(*perLake->entry, "from"));
}

namespace {

// "Icons/NAME" is the icon NAME as a sprite.
constexpr std::string_view kIconSprites = "Icons/";

}  // namespace

std::optional<Image> Catalog::Mark(std::string_view objectName) const {
    constexpr std::string_view kMarks = "Marks/";
    // Marks of a kind share one picture unless they have their own: every badge, every orb
    // icon and every coin icon, numbered or not (a table's "PrizeOrbIcon2").
    constexpr std::string_view kShared[] = {"Badge", "OrbIcon", "CoinIcon"};
    // The full name is tried first, digits included, so one numbered object can have its own
    // picture while its siblings share one.
    const std::string own = std::string(kMarks) + std::string(objectName);
    if (HasSprite(own)) return Sprite(own);
    std::string_view base = objectName;
    while (!base.empty() && base.back() >= '0' && base.back() <= '9') base.remove_suffix(1);
    // "PrizeOrbIcon2" without its own picture is cut to "PrizeOrbIcon", which ends with "OrbIcon"
    // and so gets "Marks/OrbIcon".
    for (const std::string_view kind : kShared) {
        if (base.ends_with(kind)) return Sprite(std::string(kMarks) + std::string(kind));
    }
    return std::nullopt;
}

std::optional<Image> Catalog::Sprite(std::string_view name) const {
    if (name.starts_with(kIconSprites)) return IconImage(name.substr(kIconSprites.size()), 128);
    const nlohmann::json* d = Entry(Section(sprites_, "sprites"), name);
    int seed = static_cast<int>(name.size());
    // A copy, because a lake's ground colours are written into it below and the shared entry must
    // stay as it was for the other lakes.
    nlohmann::json description;
    if (d) {
        description = *d;
    } else if (const auto perLake = FindPerLake(Section(sprites_, "per_lake"), name)) {
        // A lake's picture: its own colours as the ground under the entry's shapes.
        description = *perLake->entry;
        const nlohmann::json* colours =
            LakeColours(perLake->lake, StringOf(*perLake->entry, "from"));
        if (!colours) return std::nullopt;
        description["ground"] = *colours;
        seed += perLake->lake * 17;
    } else {
        return std::nullopt;
    }
    // Icons inside a sprite are drawn through this callback, at whatever pixel size the painter
    // asks for.
    return PaintSprite(
        description, [this](std::string_view icon, int pixels) { return IconImage(icon, pixels); },
        seed);
}

// For an icon only the glyph's presence is checked; its code is not read until IconImage draws it.
bool Catalog::HasSprite(std::string_view name) const {
    if (name.starts_with(kIconSprites)) {
        return Section(icons_, "glyphs").contains(std::string(name.substr(kIconSprites.size())));
    }
    if (Entry(Section(sprites_, "sprites"), name)) return true;
    const auto perLake = FindPerLake(Section(sprites_, "per_lake"), name);
    return perLake && LakeColours(perLake->lake, StringOf(*perLake->entry, "from"));
}

std::optional<std::string> Catalog::IconFor(std::string_view buttonName,
                                            std::string_view label) const {
    const nlohmann::json& buttons = Section(icons_, "buttons");
    // A listed button is decided here whatever its label says; the word rules serve only buttons
    // that are not listed.
    if (const auto it = buttons.find(std::string(buttonName)); it != buttons.end()) {
        // A button listed with no icon shows its label alone.
        if (it->is_string()) return it->get<std::string>();
        return std::nullopt;
    }
    if (!icons_.contains("words") || !icons_["words"].is_array()) return std::nullopt;
    // The label says what the button does more plainly than its name: its words come first.
    std::vector<std::string> words = WordsOf(label);
    for (const std::string& w : WordsOf(buttonName)) words.push_back(w);
    // Word order outranks rule order: "NO THANKS" on "QuitButton" tries no, thanks, quit, button,
    // and the first word with a usable rule wins. Rules must be written in lower case to match,
    // since WordsOf lowers everything.
    for (const std::string& word : words) {
        for (const auto& rule : icons_["words"]) {
            if (rule.is_array() && rule.size() == 2 && rule[0] == word && rule[1].is_string()) {
                return rule[1].get<std::string>();
            }
        }
    }
    return std::nullopt;
}

std::optional<Image> Catalog::IconImage(std::string_view icon, int pixels) const {
    const nlohmann::json& glyphs = Section(icons_, "glyphs");
    const auto it = glyphs.find(std::string(icon));
    if (it == glyphs.end() || !it->is_string()) return std::nullopt;
    const std::string hex = it->get<std::string>();
    int codepoint = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), codepoint, 16);
    // The whole text must be bare hexadecimal digits: "41" gives 65, but "0x41" is refused because
    // reading stops at the x.
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    return DrawGlyph(StringOf(icons_, "font"), codepoint, pixels);
}

}  // namespace art
