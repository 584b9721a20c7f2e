#include "games/blato/Blato.h"

void CBlato::SendTableState(int n) {
    (void)n;
}

void CBlato::ApplyTableState(const std::string& record) {
    (void)record;
}

std::string CBlato::TableStateRecord() const {
    return {};
}
