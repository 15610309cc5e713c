#pragma once
// The player's coin total ("TotalMoney"). Every payment and every purchase goes through
// here: sums stop at the 32-bit limit instead of wrapping, a negative stored balance
// reads as 0 (with one warning), and each change is one write group, so the change and
// whatever it pays for reach the store together, and a second game on the same store
// cannot lose it.
#include <functional>

namespace sr {

class Coins {
  public:
    // `balance` + `amount`, kept within 0 and the 32-bit limit.
    static int Sum(int balance, int amount);
    // The balance as the game may use it: the stored total, or 0 when that is negative.
    static int Balance();
    // Pays `amount` coins (a level reward, a watched video, a gift); `alongside` runs in
    // the same write group (the unlock the coins come with). Returns the new balance.
    // The group may run again when the store saves it later, so what it is given
    // captures by value.
    static int Add(int amount, std::function<void()> alongside = {});
    // Takes `price` coins and runs `purchase` (the unlock bought) in one write group when
    // the balance covers it and `owned` (asked inside the same group) says it is not had
    // already, say bought meanwhile by another game on the same save file; otherwise
    // changes nothing. True when bought.
    static bool Spend(int price, std::function<void()> purchase = {},
                      std::function<bool()> owned = {});
    // Told of every payment that raised the balance, with the coins it added (after the
    // write group): the on-screen "+N coins" listens here, so no payment goes unseen.
    static void SetPaidListener(std::function<void(int added)> listener);
};

}  // namespace sr
