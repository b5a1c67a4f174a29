/*
 * Adds the `shot` command, which captures the game's picture and writes it as a PNG to the path
 * given as its single argument.
 */
#include <fstream>

#include "Commands.h"
#include "Driver.h"
#include "engine/platform/Application.h"
#include "engine/render/Png.h"

namespace Play {

namespace {

void Shot(Driver& driver, const Arguments& arguments) {
    arguments.ExpectCount(1, 1);
    const Engine::Bitmap picture = driver.Game().Capture();
    Engine::WritePng(picture, arguments.Text(0));
}

const Registration registration{{"shot", "shot FILE (a PNG of the current frame)", &Shot}};

}  // namespace

}  // namespace Play
