#pragma once

#include <QtGlobal>
#include <array>

// One summary of the income-tax items of employees: advance tax with its reliefs, tax entered
// as amounts, the annual settlement, the tax bonuses, the withholding tax and the overpayments
// and refunds of each, in separate sums for the month itself and for amounts of the previous
// month, rolled up into totals and the amounts to pay over. Each of its 48 sums is named by the
// string-table caption of the report line that shows it (35201 to 35248). Amounts are
// hundredths of a crown; the sums are kept in 64 bits, so that a tax office's month of many
// employees does not wrap.
class CAoDanSouhrn
{
public:
    static constexpr int kPocet = 48;
    // The captions in field order.
    static constexpr std::array<quint16, kPocet> kPopisky{
        35225, 35226, 35228, 35229, 35230, 35231, 35233, 35234, 35245, 35246, 35201, 35202,
        35203, 35204, 35205, 35206, 35207, 35208, 35209, 35210, 35227, 35211, 35215, 35216,
        35217, 35232, 35212, 35213, 35214, 35218, 35219, 35220, 35221, 35222, 35223, 35235,
        35224, 35236, 35237, 35238, 35239, 35240, 35241, 35242, 35243, 35247, 35244, 35248};

    // The field of a caption; -1 for a number that names none.
    static int GetIndex(quint16 popisek);

    void Clear() { m_sumy.fill(0); }
    // Adds one amount of a tax item (codes 3008 to 3076) or of an overpayment or refund
    // (captions 35225 to 35246); `predchozi` is nonzero for an amount of the previous month
    // (the wage item's origin), `cast` a part code whose meaning depends on the item code. A
    // code or part code the rules do not list adds nothing.
    void AddPolozka(quint16 kod, qint64 castka, quint8 predchozi, quint16 cast);
    // Field by field, except the four amounts to pay over, which grow only by a positive
    // amount of the other (a negative office does not reduce the sum).
    void Add(const CAoDanSouhrn& jiny);

    // The sum of a caption; 0 for a number that names no field.
    qint64 Get(quint16 popisek) const;

    qint64 GetOdvod() const { return Get(35224); }
    qint64 GetOdvodPV() const { return Get(35236); }
    qint64 GetSrazOdvod() const { return Get(35244); }
    qint64 GetSrazOdvodPV() const { return Get(35248); }
    qint64 GetOdvodKladny() const { return kladne(GetOdvod()); }
    qint64 GetOdvodPVKladny() const { return kladne(GetOdvodPV()); }
    qint64 GetSrazOdvodKladny() const { return kladne(GetSrazOdvod()); }
    qint64 GetSrazOdvodPVKladny() const { return kladne(GetSrazOdvodPV()); }

    // ---- values the annual settlement sources derive ----
    qint64 GetZalohyPVKladne() const { return kladne(Get(35235)); }
    qint64 GetSrazCelkemKladne() const { return kladne(Get(35243)); }
    qint64 GetZalohyBezPredch() const { return kladne(Get(35227) - Get(35207)); }
    qint64 GetSrazBezPredch() const { return kladne(Get(35243) - Get(35239)); }
    // What belongs to earlier periods: entered advance tax, bonus supplements and monthly
    // bonuses of earlier months and the annual settlement's tax after relief and supplement.
    qint64 GetZaPredchObdobi() const;
    // The part of the advances that the annual settlement's overpayment covers.
    qint64 GetZuctovaniKryte() const;
    // The part of the rest that the overpaid bonuses cover.
    qint64 GetBonusyKryte() const;
    qint64 GetZalohyRocni() const { return Get(35227) + Get(35211) + Get(35225) + Get(35226); }
    qint64 GetDoplBonus() const { return Get(35212) + Get(35213) + Get(35214); }
    qint64 GetPovinnostPV() const { return Get(35232); }
    qint64 GetMesBonus() const { return Get(35218) + Get(35219) + Get(35220); }

    bool operator==(const CAoDanSouhrn& jiny) const = default;

private:
    static qint64 kladne(qint64 x) { return x > 0 ? x : 0; }
    void pricti(std::initializer_list<quint16> popisky, qint64 castka);

    std::array<qint64, kPocet> m_sumy{};
};
