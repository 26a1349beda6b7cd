#include "common/CheckSums.h"

#include <functional>

namespace {

// Sums digit x weight over the first `count` characters, the weight chosen by the digit's
// position counted from the last of them; -1 for a short text or a character that is no digit.
int weightedSum(QStringView digits, int count, int modulus,
                const std::function<int(int)>& weightFromEnd)
{
    if (count < 0 || count > digits.size())
        return -1;
    int sum = 0;
    for (int index = 0; index < count; ++index) {
        const QChar character = digits[index];
        if (character < u'0' || character > u'9')
            return -1;
        const int digit = character.unicode() - u'0';
        sum = (sum + digit * weightFromEnd(count - 1 - index)) % modulus;
    }
    return sum;
}

} // namespace

int RemovePomlckuTrojcisli(QString& text)
{
    if (text.size() >= 4 && text[text.size() - 4] == u'-')
        text.remove(text.size() - 4, 1);
    return static_cast<int>(text.size());
}

int CheckSumMocniny2(QStringView digits, int count)
{
    constexpr int kModulus = 11;
    return weightedSum(digits, count, kModulus, [](int fromEnd) {
        int weight = 1;
        for (int step = 0; step < fromEnd % 10; ++step)
            weight = weight * 2 % kModulus;
        return weight;
    });
}

int CheckSum137(QStringView digits, int count)
{
    constexpr int kWeights[] = {1, 7, 3};
    return weightedSum(digits, count, 10, [&](int fromEnd) { return kWeights[fromEnd % 3]; });
}
