#pragma once
// How long the player was away and how much of it the offline income counted, and the time
// spans written the way the welcome-back screen and the log say them ("3 h 12 min", "2 h").
#include <string>

struct TimeAway {
  double seconds = 0;         // from the last stamp to the launch (0 when the clock was set back)
  double countedSeconds = 0;  // the part that earned money: at most the cap
  bool capped = false;        // the absence was longer than the cap

  // The unit words with "{0}" for the number; a screen reads its own from its texts.
  struct Units {
    std::string days = "{0} d";
    std::string hours = "{0} h";
    std::string minutes = "{0} min";
  };

  // The two largest whole units, a zero second one left out: "2 d 3 h", "3 h 12 min", "2 h",
  // "45 min"; anything under a minute is "0 min".
  static std::string Span(double seconds, const Units& units);
  static std::string Span(double seconds);  // in the default units (the log's)
};
