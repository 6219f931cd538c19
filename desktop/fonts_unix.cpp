// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// The faces chosen through fontconfig, where the toolkit reads its fonts from it (Linux and the other Unix systems).
#include "design_family.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <future>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// The design's face if installed, else its stand-in: Liberation Sans has Arial's metrics; PT Sans is as narrow as
// MS Sans Serif, so the design's texts fit their boxes. DejaVu Sans is the last resort with Cyrillic letters.
// Only installed faces count: fontconfig's aliases would pass "Arial" on to whichever face claims it.
std::array<const char*, 3> PreferredFamilies(DesignFace face)
{
    if (face == DesignFace::Arial)
        return { "Arial", "Liberation Sans", "DejaVu Sans" };
    return { "MS Sans Serif", "PT Sans", "DejaVu Sans" };
}

std::size_t IndexOf(DesignFace face)
{
    return face == DesignFace::Arial ? 0 : 1;
}

// The language of a font's name; null where fontconfig gives none.
const FcChar8* FamilyLanguage(const FcPattern* font, int index)
{
    FcChar8* language = nullptr;
    FcPatternGetString(font, FC_FAMILYLANG, index, &language);
    return language;
}

bool SameLanguage(const FcChar8* one, const FcChar8* other)
{
    return one == other || (one && other && FcStrCmp(one, other) == 0);
}

// The one family the toolkit lists a font under: its first name, where no other name in that language makes it a
// member of a second family too (the toolkit lists "DejaVu Sans, DejaVu Sans Condensed" under both names, so that
// font belongs to neither alone). Null where there is no such family. Both the choice and the cut ask this.
const FcChar8* ListedFamily(const FcPattern* font)
{
    FcChar8* first = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &first) != FcResultMatch)
        return nullptr;
    // Most fonts have one name; the language of the first is looked up only for a second.
    FcChar8* name = nullptr;
    for (int k = 1; FcPatternGetString(font, FC_FAMILY, k, &name) == FcResultMatch; ++k) {
        if (FcStrCmpIgnoreCase(name, first) != 0 && SameLanguage(FamilyLanguage(font, k), FamilyLanguage(font, 0)))
            return nullptr;
    }
    return first;
}

bool SameFamily(const FcChar8* listed, const char* family)
{
    return listed && FcStrCmpIgnoreCase(listed, reinterpret_cast<const FcChar8*>(family)) == 0;
}

// Where none of the preferred families is installed: the sans-serif face the font configuration gives Russian text.
std::string CyrillicFamily(FcConfig* config)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ru"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string family;
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        family = reinterpret_cast<const char*>(name);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return family;
}

using Families = std::array<std::string, 2>;

// The one place where the design's faces become installed families: the first preferred family that has a font in
// the set, else the last resort. The same set, whether or not it is cut down afterwards, gives the same choice.
Families ChooseFamilies(FcConfig* config, const FcFontSet* fonts)
{
    std::vector<std::string> installed;
    for (int i = 0; i < fonts->nfont; ++i) {
        const FcChar8* listed = ListedFamily(fonts->fonts[i]);
        for (const DesignFace face : { DesignFace::Arial, DesignFace::MsSansSerif }) {
            for (const char* family : PreferredFamilies(face)) {
                if (SameFamily(listed, family) && std::find(installed.begin(), installed.end(), family) == installed.end())
                    installed.emplace_back(family);
            }
        }
    }
    const auto isInstalled
        = [&installed](const char* family) { return std::find(installed.begin(), installed.end(), family) != installed.end(); };
    Families chosen;
    for (const DesignFace face : { DesignFace::Arial, DesignFace::MsSansSerif }) {
        std::string& family = chosen[IndexOf(face)];
        for (const char* preferred : PreferredFamilies(face)) {
            if (isInstalled(preferred)) {
                family = preferred;
                break;
            }
        }
        if (family.empty())
            family = CyrillicFamily(config);
    }
    return chosen;
}

// Drops every font of the set but the faces of the given families, in place. fontconfig counts the set as its own;
// this is done once, before anything else uses the configuration, and the patterns dropped are released here.
void KeepOnly(FcFontSet* fonts, const Families& families)
{
    int kept = 0;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        const FcChar8* listed = ListedFamily(font);
        if (SameFamily(listed, families[0].c_str()) || SameFamily(listed, families[1].c_str()))
            fonts->fonts[kept++] = font;
        else
            FcPatternDestroy(font);
    }
    fonts->nfont = kept;
}

// The configuration is the desktop's own (FONTCONFIG_FILE, the system's and the user's files), loaded with its fonts
// as the toolkit would load it; only its list of fonts is cut down before the toolkit registers them, which costs
// the toolkit a few fonts instead of every one installed. Faces the configuration hides stay hidden, and its
// substitution and rendering rules (antialiasing, hinting, subpixel order) apply as before. Returns the families
// chosen, or nothing where the configuration could not be loaded.
std::optional<Families> CutDownFontList()
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return std::nullopt;
    FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    if (!fonts) {
        FcConfigDestroy(config);
        return std::nullopt;
    }
    const Families chosen = ChooseFamilies(config, fonts);
    if (chosen[0].empty() || chosen[1].empty()) {
        // No face for a text at all: the toolkit gets every font, and its own fallbacks.
        FcConfigDestroy(config);
        return chosen;
    }
    KeepOnly(fonts, chosen);
    // The toolkit takes the configuration over; it stays current for the life of the process.
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return chosen;
}

// Where the list was not cut down: the same choice, from the configuration the toolkit reads (loaded here if the
// toolkit has not loaded it yet, and then not again by the toolkit).
Families ChooseFromCurrentConfiguration()
{
    FcConfig* config = FcConfigReference(nullptr);
    if (!config)
        return {};
    const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    const Families chosen = fonts ? ChooseFamilies(config, fonts) : Families {};
    FcConfigDestroy(config);
    return chosen;
}

// The families, chosen once. Cut down, the configuration is loaded on a thread of its own while the application
// connects to the display, which needs no fonts, and the first design font waits for it; where no thread can be
// started, it is loaded at once.
class FontChoice {
public:
    void CutDownList()
    {
        if (std::exchange(started, true))
            return;
        try {
            pending = std::async(std::launch::async, CutDownFontList);
        } catch (const std::system_error&) {
            std::promise<std::optional<Families>> cutAtOnce;
            cutAtOnce.set_value(CutDownFontList());
            pending = cutAtOnce.get_future();
        }
    }

    const Families& Chosen()
    {
        // A cut asked for after the first choice would come too late: the toolkit may have read the fonts.
        started = true;
        if (!chosen) {
            const std::optional<Families> cut = pending.valid() ? pending.get() : std::nullopt;
            chosen = cut ? *cut : ChooseFromCurrentConfiguration();
        }
        return *chosen;
    }

private:
    bool started = false;
    std::future<std::optional<Families>> pending;
    std::optional<Families> chosen;
};

FontChoice& TheChoice()
{
    static FontChoice choice;
    return choice;
}

} // namespace

QString DesignFamily(DesignFace face)
{
    return QString::fromStdString(TheChoice().Chosen()[IndexOf(face)]);
}

void KeepOnlyDesignFaces()
{
    TheChoice().CutDownList();
}
