#include <string>

#include "Commands.h"
#include "Driver.h"
#include "engine/platform/Application.h"
#include "engine/render/Png.h"

namespace Play {

namespace {

void Icon(Driver& driver, const Arguments& arguments) {
    arguments.ExpectCount(2, 4);
    const int size = arguments.Count() >= 3 ? static_cast<int>(arguments.Number(2, 16, 2048)) : 256;
    const std::string part = arguments.Count() == 4 ? arguments.Text(3) : std::string();
    Engine::WritePng(driver.Game().CaptureIcon(arguments.Text(0), size, size, part), arguments.Text(1));
    // The model goes at the end of the frame; the next icon must not find it still posing.
    driver.Game().Step();
}

const Registration registration{
    {"icon",
     "icon TEMPLATE FILE [SIZE [PART]] (a square PNG of the template alone, 256 pixels, framed around PART if given)",
     &Icon}};

}  // namespace

}  // namespace Play
