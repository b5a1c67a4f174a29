#include "engine/platform/Device.h"

#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <cstdlib>

namespace Engine {

Device::Device(std::string region) : _region(region.empty() ? DeviceRegion() : RegionOfLocale("_" + region)) {}

void Device::SetFocus(bool hasFocus) {
    if (hasFocus == _hasFocus) return;
    _hasFocus = hasFocus;
    OnFocusChanged(hasFocus);
}

void Device::RequestQuit() {
    if (_isQuitting) return;
    _isQuitting = true;
    OnQuit();
}

std::string Device::RegionOfLocale(std::string_view locale) {
    // language[_-]REGION[.charset][@modifier]
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.find_first_of("_-");
    if (separator == std::string_view::npos) return {};
    const std::string_view region = locale.substr(separator + 1);
    if (region.size() != 2 || !std::isalpha(static_cast<unsigned char>(region[0])) ||
        !std::isalpha(static_cast<unsigned char>(region[1]))) {
        return {};
    }
    return {static_cast<char>(std::toupper(static_cast<unsigned char>(region[0]))),
            static_cast<char>(std::toupper(static_cast<unsigned char>(region[1])))};
}

std::string Device::DeviceRegion() {
    // The first of these that is set is the locale in force, as for every other program.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return RegionOfLocale(locale);
    }
    return {};
}

char Device::DeviceDecimalSeparator() {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (!locale) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    // A separator of more than one byte, such as the Arabic one, is beyond a `char`.
    const char separator = radix && radix[0] && !radix[1] ? radix[0] : '.';
    freelocale(locale);
    return separator;
}

}  // namespace Engine
