// SPDX-FileCopyrightText: 2026 The Kornyavka developers
// SPDX-License-Identifier: MIT
// The faces chosen through fontconfig, where the toolkit reads its fonts from it (Linux and the other Unix systems).
#include "design_family.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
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

// Where none of them is installed: the sans-serif face the font configuration gives Russian text.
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

using InstalledCheck = std::function<bool(const char* family)>;

// The one place where a design face becomes an installed family.
std::string ChooseFamily(DesignFace face, const InstalledCheck& installed, FcConfig* config)
{
    for (const char* family : PreferredFamilies(face)) {
        if (installed(family))
            return family;
    }
    return CyrillicFamily(config);
}

bool Named(const FcPattern* font, int index, const char* family)
{
    FcChar8* name = nullptr;
    return FcPatternGetString(font, FC_FAMILY, index, &name) == FcResultMatch
        && FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family)) == 0;
}

std::string FamilyLanguage(const FcPattern* font, int index)
{
    FcChar8* language = nullptr;
    if (FcPatternGetString(font, FC_FAMILYLANG, index, &language) != FcResultMatch)
        return {};
    return reinterpret_cast<const char*>(language);
}

// A face of the family as the toolkit counts it: named so first, and by no other name in that language (the
// toolkit lists "DejaVu Sans, DejaVu Sans Condensed" as a family of its own).
bool HasFamily(const FcPattern* font, const char* family)
{
    if (!Named(font, 0, family))
        return false;
    const std::string language = FamilyLanguage(font, 0);
    FcChar8* name = nullptr;
    for (int k = 1; FcPatternGetString(font, FC_FAMILY, k, &name) == FcResultMatch; ++k) {
        if (!Named(font, k, family) && FamilyLanguage(font, k) == language)
            return false;
    }
    return true;
}

// The first name of a font, the one the toolkit lists it under; empty if it has none.
const char* FirstName(const FcPattern* font)
{
    FcChar8* name = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &name) != FcResultMatch)
        return "";
    return reinterpret_cast<const char*>(name);
}

bool IsFaceOf(const FcPattern* font, const char* firstName, const std::string& family)
{
    return FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(firstName), reinterpret_cast<const FcChar8*>(family.c_str())) == 0
        && HasFamily(font, family.c_str());
}

// Which of the families every design face may come in have a face in the set, found in one pass over it.
std::vector<std::string> InstalledCandidates(const FcFontSet* fonts)
{
    std::vector<std::string> candidates;
    for (const DesignFace face : { DesignFace::Arial, DesignFace::MsSansSerif }) {
        for (const char* family : PreferredFamilies(face))
            candidates.emplace_back(family);
    }
    std::vector<std::string> installed;
    for (int i = 0; i < fonts->nfont; ++i) {
        const char* firstName = FirstName(fonts->fonts[i]);
        for (const std::string& family : candidates) {
            if (std::find(installed.begin(), installed.end(), family) == installed.end() && IsFaceOf(fonts->fonts[i], firstName, family))
                installed.push_back(family);
        }
    }
    return installed;
}

using Families = std::array<std::string, 2>;

// Drops every font of the set but the faces of the given families, in place. fontconfig counts the set as its own;
// this is done once, before anything else uses the configuration, and the patterns dropped are released here.
void KeepOnly(FcFontSet* fonts, const Families& families)
{
    int kept = 0;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        const char* firstName = FirstName(font);
        if (IsFaceOf(font, firstName, families[0]) || IsFaceOf(font, firstName, families[1]))
            fonts->fonts[kept++] = font;
        else
            FcPatternDestroy(font);
    }
    fonts->nfont = kept;
}

std::size_t IndexOf(DesignFace face)
{
    return face == DesignFace::Arial ? 0 : 1;
}

// The configuration is the desktop's own (FONTCONFIG_FILE, the system's and the user's files), loaded with its fonts
// as the toolkit would load it; only its list of fonts is cut down before the toolkit registers them, which costs
// the toolkit a few fonts instead of every one installed. Faces the configuration hides stay hidden, and its
// substitution and rendering rules (antialiasing, hinting, subpixel order) apply as before. Returns the families
// kept, or none where the list was left whole.
Families CutDownFontList()
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return {};
    FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
    if (!fonts) {
        FcConfigDestroy(config);
        return {};
    }
    const std::vector<std::string> candidates = InstalledCandidates(fonts);
    const auto installed
        = [&candidates](const char* family) { return std::find(candidates.begin(), candidates.end(), family) != candidates.end(); };
    const Families families { ChooseFamily(DesignFace::Arial, installed, config),
        ChooseFamily(DesignFace::MsSansSerif, installed, config) };
    if (families[0].empty() || families[1].empty()) {
        // No face for a text at all: the toolkit gets every font, and its own fallbacks.
        FcConfigDestroy(config);
        return {};
    }
    KeepOnly(fonts, families);
    // The toolkit takes the configuration over; it stays current for the life of the process.
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
    return families;
}

// The configuration is loaded on a thread of its own while the application connects to the display, which needs no
// fonts; the first design font waits for it. Where no thread can be started, it is loaded at once.
class FontListPreparation {
public:
    FontListPreparation() = default;
    FontListPreparation(const FontListPreparation&) = delete;
    FontListPreparation& operator=(const FontListPreparation&) = delete;
    ~FontListPreparation()
    {
        if (worker.joinable())
            worker.join();
    }

    void Start()
    {
        if (std::exchange(started, true))
            return;
        try {
            worker = std::thread([this] { kept = CutDownFontList(); });
        } catch (const std::system_error&) {
            kept = CutDownFontList();
        }
    }

    // The families kept once the list is ready; none if it was never cut down.
    const Families& Kept()
    {
        if (worker.joinable())
            worker.join();
        return kept;
    }

private:
    bool started = false;
    Families kept;
    std::thread worker;
};

FontListPreparation& Preparation()
{
    static FontListPreparation preparation;
    return preparation;
}

} // namespace

QString DesignFamily(DesignFace face)
{
    const std::string& kept = Preparation().Kept()[IndexOf(face)];
    if (!kept.empty())
        return QString::fromStdString(kept);
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled
        = [&installed](const char* family) { return installed.contains(QString::fromUtf8(family), Qt::CaseInsensitive); };
    return QString::fromStdString(ChooseFamily(face, isInstalled, nullptr));
}

void KeepOnlyDesignFaces()
{
    Preparation().Start();
}
