#pragma once

#include <cstdint>

#include "model/shop/gacha_model.h"

namespace fk {

// What the gacha list and the draw results share: the prices, the balance check, the confirmation and the draw.
namespace GachaDraw {

// The price of that many draws. It may exceed what an int holds.
int64_t TotalPrice(const GachaModelListInfo& gacha, int count);
// Colour stones count paid and free ones together.
bool CheckResource(ApiDefine::ResourceType type, int64_t price);
// The largest number of draws on offer, or 0 when there is none.
int MaxDrawCount(const GachaModelListInfo& gacha);

// What the "cannot pay" look of a draw button shows: that the gacha's currency falls short. Nothing is drawn.
void ShowShortage(const GachaModelListInfo& gacha);

// Asks to pay the full price of the draws, and then draws; a free draw is asked about at its full price too.
// `isOneMore` draws that count again regardless of any free draw.
void ConfirmAndDraw(const GachaModelListInfo& gacha, int count, bool isOneMore);
// Hands the result over to the draw effect. A balance that does not suffice is not even asked for, in coins or in
// colour stones, but shows its shortage; a full monster box opens its own window.
void ExecGacha(int gachaId, int count, bool isOneMore);

}  // namespace GachaDraw

}  // namespace fk
