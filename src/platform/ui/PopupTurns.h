#pragma once
// One box at a time in front of the player: the first run's steering question, the
// games-service sign-in, the full-screen menu ad, the welcome gift, the rate and share
// prompts. A box that comes due while another is up waits, in the order boxes came due,
// and opens once the one before it is done, so no box ever opens over another.
//
//   PopupTurns::Ask("MenuAd", [] { ...show the page... });
//   ...
//   PopupTurns::Done("MenuAd");  // closed: the next waiting box opens now
#include <functional>
#include <string>
#include <vector>

namespace sr {

class PopupTurns {
  public:
    // Opens the box `who` now when no box is up, else once the boxes before it are done.
    // A box already up or waiting under that name is not asked for a second time.
    static void Ask(const std::string& who, std::function<void()> open);
    // The box `who` has closed, or will not open after all (it is taken off the wait):
    // the next waiting box opens. A name neither up nor waiting changes nothing.
    static void Done(const std::string& who);
    // The box up now, "" when none; the waiting ones, first due first.
    static const std::string& Up();
    static std::vector<std::string> Waiting();
    static void Reset();
};

}  // namespace sr
