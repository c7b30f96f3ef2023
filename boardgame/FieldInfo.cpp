#include "FieldInfo.h"

#include "NumberText.h"

namespace vandrel::board {

namespace {

// A number cell sits flush against its border: one blank, then the number text.
std::string Cell(long long value) { return " " + NumberText(value); }

} // namespace

FieldInfo::FieldInfo(BoardState& state, BoardView& view) : state_(state), view_(view) {}

void FieldInfo::ShowFieldInfo(int f)
{
    if (state_.GameStarted == 0 || !IsField(f) || !IsProperty(f))
        return;
    if (f != state_.InfoField)
        view_.hideFieldCards();
    state_.InfoField = f;
    view_.showFieldCard(CardFor(state_, f));
}

FieldCard FieldInfo::CardFor(const BoardState& state, int f)
{
    FieldCard card;
    card.name = " " + state.FieldName(f);
    const int owner = state.Owner(f);
    card.ownerMark = IsPlayer(owner) ? owner : 0; // a field on offer has no owner yet
    card.mortgageMark = state.Mortgaged(f) == 1 ? 1 : 0;
    if (Group(f) == kFacilityGroup) {
        card.kind = FieldCardKind::Facility;
    } else if (Group(f) == kUtilityGroup) {
        card.kind = FieldCardKind::Utility;
    } else {
        card.kind = FieldCardKind::Country;
        // The hotel is the fifth building, each at the house price.
        card.figures = {Cell(Price(f)),   Cell(HousePrice(f)), Cell(kMaxBuildings * HousePrice(f)),
                        Cell(Rent(0, f)), Cell(2 * Rent(0, f)), Cell(Rent(1, f)),
                        Cell(Rent(2, f)), Cell(Rent(3, f)),      Cell(Rent(4, f)),
                        Cell(Rent(5, f))};
    }
    return card;
}

} // namespace vandrel::board
