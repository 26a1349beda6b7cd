#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

class CBoMesicKontext;
class CDaoMzdyZapis;

// What the writers of the employee's items (wage items, deductions) share: where a change
// goes by the month and the origin the writer is made for, and the row write itself.
// - a month (period key) given, or month 0 and origin 0 (the current period of the period
//   state): the row of that month, in the open firm;
// - month 0 and origin 1 to 12 (the changes of that earlier month of the year): no row; the
//   item's writer makes a correction item of that origin instead;
// - month 0 and any other origin: nothing.
//
// Each row write runs in a transaction scope of the period state's data-access object: inside
// the caller's scope it joins the caller's transaction, so that a failing write rolls back the
// whole save and leaves the data as they were.
class CBoZapisPolozek
{
protected:
    // The information bit of a correction item made for an inserted or changed item.
    static constexpr quint16 kZapisOprava = 0x0001;

    // `kontext`: the context of the month the items belong to, which gives the current
    // period, the data access and the firm; null for the context of the engine of this run.
    CBoZapisPolozek(qint32 pracovnik, quint16 mesic, quint8 odkud, std::optional<quint16> cisloPp,
                    const CBoMesicKontext* kontext = nullptr)
        : m_pracovnik(pracovnik), m_mesic(mesic), m_odkud(odkud), m_cisloPp(cisloPp),
          m_kontext(kontext)
    {
    }

    enum class Cesta
    {
        Radek,
        Oprava,
        Nic,
    };
    Cesta cesta() const;
    // The period key of the row: the month given, else the current period's.
    quint16 obdobiKod() const;
    // One row write of the month, in its own transaction scope.
    void zapisRadku(const std::function<void(CDaoMzdyZapis&)>& zapis) const;

    quint8 odkud() const { return m_odkud; }
    const CBoMesicKontext& kontext() const;

private:
    qint32 m_pracovnik;
    quint16 m_mesic;
    quint8 m_odkud;
    std::optional<quint16> m_cisloPp;
    const CBoMesicKontext* m_kontext;
};
