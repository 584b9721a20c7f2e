#pragma once
// The chess table: the board picture alone. It has no pieces, moves or messages of its own and is
// started only locally; its player count stays 0, so no seat, name plate or panel is drawn.
#include <string>

#include "app/Picture.h"
#include "view/GameEntry.h"

class CDC;
class CGameHost;

class CChess : public CGameEntry {
public:
    CChess();
    ~CChess() override;

    void SetView(CGameHost* view) override { m_pView = view; }
    void StartLocalGame() override;
    void SetUpPlayers();
    void LoadPictures();
    void Draw(CDC* dc) override;
    void OnLButtonDown(CGameHost* view, CPoint point) override;
    void OnRButtonDown(CGameHost* view, CPoint point) override;
    void OnLButtonUp(CGameHost*, CPoint) override {}
    void OnMouseMove(CGameHost*, CPoint) override {}
    void GameFlowStep() override {}
    void PlayStep() override {}
    void TurnClockTick() override {}
    // Nothing ever waits on a step here: the table's timers sleep.
    unsigned StepsWithWork() const override { return 0; }
    // Every message that reaches the table is consumed, never put back.
    bool OnGameMessage(std::string) override { return true; }
    void SendGame(const std::string& text);

    CGameHost* m_pView = nullptr;
    CPicture m_boardPic;
    bool m_bLocal = false;
};
