#pragma once

namespace Play {

class Driver;

/// On a level whose menu offers longer stilts in a window, takes them when they are free and closes the window
/// otherwise, as the driver never watches a video; the window would take every press meant for the menu or the
/// level. Returns at once on a level without the offer.
void AnswerOffer(Driver& driver);

}  // namespace Play
