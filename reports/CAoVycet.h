#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <map>
#include <optional>

// The banknotes and coins a payout in cash needs: each amount is paid with as few pieces as
// the denominations up to the largest allowed give, and the amounts paid in each denomination
// are added up.
class CAoVycet
{
public:
    // The crown denominations up to `maximum` (5000 for 0); a foreign list takes the set of its
    // currency: none, "USD" and "CHF" up to 100, "EUR" up to 200, "GBP" up to 50, any other
    // code (an empty one too) the crown set.
    CAoVycet(qint32 maximum, bool cizi, const std::optional<QString>& mena);
    virtual ~CAoVycet() = default;

    void Reset(qint32 maximum, bool cizi, const std::optional<QString>& mena);
    // Splits one amount, largest denomination first; a negative amount gives negative pieces.
    void AddCastka(qint32 castka);
    // One text per denomination, largest first, zero ones too: "pieces\ndenomination\namount".
    void GetRadky(QStringList& radky) const;
    qint32 GetSoucet() const;
    void Clear();

    qint32 GetMaximum() const { return m_maximum; }

private:
    // Denomination -> the amount paid in it.
    std::map<qint32, qint32> m_platidla;
    qint32 m_maximum = 0;
};
