#pragma once
// The studio's playlist held silent while a mini-game plays the song's layers on its own sources,
// and given back as the music switch and the current-song panel have it, so the game's copy never
// plays over the playlist and leaving the game, either way, never leaves the studio silent.
class PlaylistHold {
 public:
  // Whether the music switch lets a game's own copy of the song be heard.
  static bool MusicOn();

  void Hold();
  // Does nothing unless held, so a game may give the playlist back at each way out.
  void Release();
  bool held() const { return held_; }

 private:
  bool held_ = false;
};
