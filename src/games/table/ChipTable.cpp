#include "games/table/ChipTable.h"

#include <algorithm>
#include <cmath>

#include "app/INFO.h"
#include "app/YESNO.h"
#include "games/GameHost.h"
#include "games/table/Index.h"
#include "online/ChatBar.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

using table::U;

std::optional<float> table::ParseAmount(const std::string& text) {
    const std::size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    const std::string cents = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    if (whole.empty() || whole.size() > 10 ||
        (dot != std::string::npos && (cents.empty() || cents.size() > 2)))
        return std::nullopt;
    for (const char c : whole + cents)
        if (c < '0' || c > '9') return std::nullopt;
    const double v =
        std::stod(whole) + (cents.empty() ? 0.0 : std::stod(cents) / (cents.size() == 1 ? 10 : 100));
    if (v > 1e9) return std::nullopt;
    return static_cast<float>(v);
}

float table::NeedAmount(StateItems& items) {
    const auto item = items.Next();
    const auto v = item ? ParseAmount(*item) : std::nullopt;
    items.Require(v.has_value());
    return v.value_or(0);
}

std::string table::Money(float v) {
    return FormatMoney(v < 0 && v > -0.005f ? 0.0f : v);
}

std::string table::Flag(bool b) {
    return b ? "1" : "0";
}

std::string table::ComputerName(int seat) {
    return "Computer" + std::to_string(seat);
}

std::string table::QueuedAction(char code, int seat, const std::string& amount) {
    return std::string(1, code) + (seat < 10 ? "0" : "") + std::to_string(seat) + amount;
}

std::string table::StacksMessage(const std::array<float, kSeatSlots>& stacks, int seats) {
    std::string text = "$|a|1|m|";
    for (int s = 1; s <= seats && s < kSeatSlots; ++s)
        text += Money(stacks[U(s)]) + "?";
    return text;
}

std::string table::SeatStatesMessage(const std::array<int, kSeatSlots>& states, int seats) {
    std::string text = "$|a|1|s|";
    for (int s = 1; s <= seats && s < kSeatSlots; ++s)
        text += std::to_string(states[U(s)]) + "?";
    return text;
}

std::span<const table::Letter> table::SeatLetters(std::span<Letter> out, std::span<const Letter> letters,
                                                  int seats) {
    const std::size_t n = std::min(out.size(), letters.size());
    std::copy_n(letters.begin(), n, out.begin());
    if (n > 0) out[0].separators = 2 * std::max(seats, 1);
    return out.first(n);
}

std::optional<int> table::ReadSeat(FieldReader& in, int seats, bool watching, bool ownSeatToo) {
    const auto seat = in.Number(1, std::max(seats, 1), "seat");
    if (seat && *seat == 1 && !ownSeatToo && !watching) {
        in.Report("seat of this client: 1");
        return std::nullopt;
    }
    return seat;
}

std::optional<std::string> table::ExactName(FieldReader& in, const std::string& raw, std::size_t length,
                                            const std::string& what) {
    std::string name = CleanName(raw, length);
    if (name.empty() || name != raw) {
        in.Report(what + " out of range: " + Quoted(raw));
        return std::nullopt;
    }
    return name;
}

bool table::ReadNamesAndStacks(FieldReader& in, int seats, std::size_t nameLength,
                               std::array<std::string, kSeatSlots>& names,
                               std::array<float, kSeatSlots>& stacks) {
    bool good = seats >= 2 && seats < kSeatSlots;
    for (int s = 1; s <= seats; ++s) {
        const std::string raw = in.Text();
        const auto stack = ParseAmount(in.Text());
        if (s >= kSeatSlots) continue;
        names[U(s)] = CleanName(raw, nameLength);
        if (names[U(s)].empty() || names[U(s)] != raw || !stack) good = false;
        stacks[U(s)] = stack.value_or(0);
    }
    return good;
}

std::string table::OwnName(const CGameHost* host) {
    const CChatBar* bar = host ? host->ChatBar() : nullptr;
    return bar ? bar->m_strOwnName : std::string();
}

std::string table::ProfileSeatName(int seat, const CGameHost* host) {
    if (seat == 1) {
        const std::string user = host ? host->GetDefaultPlayerName() : std::string("Player1");
        return platform::GetProfileString(platform::kOptions, "Name[1]", user);
    }
    return platform::GetProfileString(platform::kOptions, "Name[" + std::to_string(seat) + "]",
                                      ComputerName(seat));
}

void table::StopWatching(CGameHost& host) {
    if (CMain* helper = host.Helper()) helper->m_Watching = false;
    if (CChatBar* bar = host.ChatBar()) {
        bar->m_bWatcher = false;
        bar->RemoveWatcher(OwnName(&host));
    }
}

void table::RearmSpeedTimers(CGameHost& host) {
    for (unsigned timer : {CGameHost::kBiddingTimer, CGameHost::kPlayTimer, CGameHost::kGatherTimer})
        host.RearmSpeedTimer(timer);
}

void table::LeaveRefusedTable(CGameHost& host, bool refused, const std::string& unreachableMark) {
    host.ClearGame();
    host.ShowChatBar(false);
    platform::AfxMessageBox(refused ? CMain::Tr("This user refused to join this play") + "!"
                                    : CMain::Tr("You can't connect to this user") + unreachableMark,
                            MB_OK);
    host.LeaveTable();
}

void table::EndPauseOf(CMain& game, CGameHost* host, const std::string& name) {
    if (game.m_Pause.empty() || game.m_Pause != name) return;
    game.m_Pause.clear();
    if (host) host->InvalidateTableRect(CRect(628, 475, 780, 505), false);
}

void table::CloseSeatInfo(CMain& game, CGameHost* host, int seat, CPoint seatPos) {
    if (seat < 1 || seat >= kSeatSlots || !game.m_ShowInfo[U(seat)]) return;
    game.m_ShowInfo[U(seat)] = false;
    const CPoint p = seatPos;
    if (host) host->InvalidateTableRect(CRect(p.x - 6, p.y - 6, p.x + 106, p.y + 126), true);
}

bool table::ForgetWaitingPerson(std::array<std::string, kSeatSlots>& names,
                                std::array<bool, kSeatSlots>& waiting, int seats, const std::string& name,
                                CChatBar* bar) {
    for (int s = 2; s <= seats && s < kSeatSlots; ++s) {
        const std::size_t u = U(s);
        if (names[u].empty() || names[u] != name) continue;
        names[u].clear();
        waiting[u] = false;
        if (bar) bar->AddChatLine(CMain::StateTitle(name + " <Logout>"));
        return true;
    }
    return false;
}

void table::RefreshLeaverPanels(CGameHost& host, int seat, int seats) {
    if (seat == seats - 1) host.RefreshPlayerPanel(4);
    if (seat == seats) host.RefreshPlayerPanel(3);
    if (seats == 10 && seat == 3) host.RefreshPlayerPanel(0);
    if (seats == 10 && seat == 2) host.RefreshPlayerPanel(1);
}

int table::RunBox(const std::function<int(const std::string& text, bool question)>& hook,
                  const std::string& text, bool question) {
    if (hook) return hook(text, question);
    if (question) {
        CYESNO box;
        box.SetText(text);
        return box.DoModal();
    }
    CINFO box;
    box.SetText(text);
    return box.DoModal();
}

std::string table::ChipActionLabel(int kind, float amount) {
    switch (kind) {
    case 1: return CMain::Tr("Get In");
    case 2: return CMain::Tr("Sit Out");
    case 5: return CMain::Tr("Fold");
    case 6: return CMain::Tr("Bet") + " " + FormatMoney(amount);
    case 7: return CMain::Tr("Call");
    case 8: return CMain::Tr("Raise") + " " + FormatMoney(amount);
    default: return {};
    }
}

table::OwnMoves::Back table::OwnMoves::CameBack() {
    // The void ones went out before any that is still on its way: they come back first.
    if (m_void > 0) {
        --m_void;
        return Back::Void;
    }
    if (m_onWay.empty()) return Back::None;
    m_onWay.pop_front();
    return Back::Taken;
}

bool table::OwnMoves::TakeBack(int phase, float amount) {
    if (m_onWay.empty()) return false;
    Entry& first = m_onWay.front();
    if (!first.restore || phase != first.phase || std::fabs(amount - first.amount) > 0.005f) return false;
    first.restore();
    m_void += static_cast<int>(m_onWay.size());
    m_onWay.clear();
    return true;
}

void table::OwnMoves::Clear() {
    m_next = Entry{};
    m_onWay.clear();
    m_void = 0;
}

std::optional<table::TimeOutMove> table::ReadTimeOutMove(FieldReader& in, std::optional<int> seat,
                                                         const std::string& codes, int maxPhase,
                                                         const char* phaseName) {
    const std::string code = in.Text();
    const auto phase = in.Number(0, maxPhase, phaseName);
    const std::string amountText = in.Text();
    if (!seat || !phase) return std::nullopt;
    if (code.size() != 1 || codes.find(code[0]) == std::string::npos) {
        in.Report("time-out move out of range: " + Quoted(code));
        return std::nullopt;
    }
    const auto amount = ParseAmount(amountText);
    if (!amount) {
        in.Report("amount out of range: " + Quoted(amountText));
        return std::nullopt;
    }
    return TimeOutMove{*seat, code[0], *phase, *amount, amountText};
}
