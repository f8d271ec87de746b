/*
 * Counts posters up to the number of boards. A tap runs from the board through Advertise, which
 * takes each board once, to UpdateInput, which moves the progress bar and ends the game.
 */
#include "minigames/office/BoardsGame.h"

#include "minigames/office/AdBoard.h"

void AdBoard::OnMouseDown() {
  if (BoardsGame* boards = game.Get()) boards->Advertise(*this);
}

void BoardsGame::Init(const MiniGameParam&) {
  SetGameplay(false);
  for (auto& ref : buttons)
    if (AdBoard* board = ref.Get()) {
      board->game.Reset(this);
      board->canAdvertise = true;
      if (engine::GameObject* poster = board->alreadyAdvertise.Get()) poster->SetActive(false);
    }
  currentInput = 0;
  targetInput = static_cast<int32_t>(buttons.size());
  Begin();
}

void BoardsGame::Advertise(AdBoard& board) {
  if (!Playing() || !board.canAdvertise) return;
  board.canAdvertise = false;
  if (engine::GameObject* poster = board.alreadyAdvertise.Get()) poster->SetActive(true);
  UpdateInput();
  PlaySound(SFX::CORRECT_ANSWERR);
}

void BoardsGame::UpdateInput() {
  if (!isPlayThis) return;
  // The count before this poster is tested, so the first three posters open layers 1, 2 and 3 and
  // later ones open none.
  if (currentInput <= 2) OpenLayers(currentInput + 1);
  ++currentInput;
  ReportProgress(targetInput > 0 ? static_cast<float>(currentInput) / static_cast<float>(targetInput) : 1);
  if (currentInput >= targetInput) Finish();
}
