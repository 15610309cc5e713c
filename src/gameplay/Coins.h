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
    static int Add(int amount, const std::function<void()>& alongside = {});
    // Takes `price` coins and runs `purchase` (the unlock bought) in one write group when
    // the balance covers it; otherwise changes nothing. True when bought.
    static bool Spend(int price, const std::function<void()>& purchase = {});
};

}  // namespace sr
