/*
 * Gives shader properties small numbers in place of their names. Everything goes through
 * PropertyToID and its one process-wide table; the functions cache their number on first call,
 * while the constants at the end are looked up during static initialisation. Numbers are handed
 * out in the order in which names are first asked for, so they can differ between runs and must
 * not be saved.
 */
#pragma once

#include <string_view>

namespace CodeBase {

/// Numbers for the names of shader properties, each looked up once. A number stands for its name for the whole
/// process, so one cached in a static stays good when the game starts again.
class ShaderIDs {
public:
    // A name not seen before is registered under the next number, so the call does not fail for an
    // unknown property: a misspelt name simply gets a number of its own.
    static int PropertyToID(std::string_view name);
    /// Empty for a number that no name has.
    static std::string_view NameOf(int id);

    // The local static is initialised once, even when several threads arrive together, and later
    // calls return it without taking the table's lock. The functions below work the same way.
    static int Tint() {
        static const int id = PropertyToID("_Tint");
        return id;
    }
    static int Grayout() {
        static const int id = PropertyToID("_Grayout");
        return id;
    }
    static int EmissionTint() {
        static const int id = PropertyToID("_EmissionTint");
        return id;
    }
    static int Color() {
        static const int id = PropertyToID("_Color");
        return id;
    }
    // The digit belongs to the name: "_Color", "_Color1" and "_Color2" are separate properties
    // whose numbers need not follow each other.
    static int Color1() {
        static const int id = PropertyToID("_Color1");
        return id;
    }
    static int Color2() {
        static const int id = PropertyToID("_Color2");
        return id;
    }
    static int OffsetSpeed() {
        static const int id = PropertyToID("_OffsetSpeed");
        return id;
    }
    static int MainTex() {
        static const int id = PropertyToID("_MainTex");
        return id;
    }
    static int MainTexTiling() {
        static const int id = PropertyToID("_MainTexTiling");
        return id;
    }
    static int Transmission() {
        static const int id = PropertyToID("_Transmission");
        return id;
    }
    static int Fresnel() {
        static const int id = PropertyToID("_Fresnel");
        return id;
    }
    static int FresnelColor() {
        static const int id = PropertyToID("_FresnelColor");
        return id;
    }
    static int Interpolation() {
        static const int id = PropertyToID("_Interpolation");
        return id;
    }
    static int EmissionColor() {
        static const int id = PropertyToID("_EmissionColor");
        return id;
    }
    static int Translation() {
        static const int id = PropertyToID("_Translation");
        return id;
    }
    static int TranslationIntr() {
        static const int id = PropertyToID("_TranslationIntr");
        return id;
    }
    static int NoiseSeed() {
        static const int id = PropertyToID("_NoiseSeed");
        return id;
    }
    static int Center() {
        static const int id = PropertyToID("_Center");
        return id;
    }
    static int IndicatorColor() {
        static const int id = PropertyToID("_IndicatorColor");
        return id;
    }
    static int Fadeout() {
        static const int id = PropertyToID("_Fadeout");
        return id;
    }

    // Inline variables, so all files that include this header share one copy. Their names are
    // registered whether or not anything reads them.
    static inline const int ColorLight = PropertyToID("_ColorLight");
    static inline const int ColorDark = PropertyToID("_ColorDark");
    static inline const int ShadowLight = PropertyToID("_ShadowLight");
    static inline const int ShadowDark = PropertyToID("_ShadowDark");
    static inline const int SpecularColor = PropertyToID("_SpecularColor");
};

}  // namespace CodeBase
