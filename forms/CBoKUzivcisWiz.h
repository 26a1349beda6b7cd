#pragma once

#include "common/CAoUzivCiselnik.h"
#include "forms/CAoKontrolaData.h"

#include <QString>
#include <QtGlobal>

// The controller of the user code-list form: the items of one list of the open firm as the
// document's cache holds them (the stored items) and the copy the clerk edits (the working
// items). Nothing reaches the database before Save, which writes the differences in one
// transaction and reloads the cache.
class CBoKUzivcisWiz : public CAoKontrolaData
{
public:
    // The lists whose items may be edited but neither added nor removed.
    static constexpr quint8 kDruhRozpocet = 19;
    static constexpr quint8 kDruhKraceniPraxe = 22;
    // Added items are numbered from 101 on, below the built-in ones.
    static constexpr quint8 kPrvniPridane = 101;
    // Shown when a list has no free number left (numbers are 8-bit).
    static constexpr int kChybaPlnyCiselnik = 15997;

    CBoKUzivcisWiz(void*, qint32 id, const CAoParamDDX& param);

    // The list's name (string 11772 + kind) and its cached items, stored and working.
    void SetDruh(quint8 druh);
    // Adds a working item under the number after the highest one, at least 101; its id, or 0
    // when the list has no free number left (nothing is added).
    quint16 AddPolozka(const QString& text, const QString& stat, const QString& vkod,
                       quint8 zruseno);
    // The working item of the id, to be edited in place; null when there is none.
    CAoUzivCiselnik* FindPolozka(quint16 kod);
    void RemovePolozka(quint16 kod);
    // Removing is barred: a read-only controller, no item chosen (-1) or the not-entered item.
    bool IsPolozkaZamcena(int kod) const;
    bool IsPevnyDruh() const { return m_druh == kDruhRozpocet || m_druh == kDruhKraceniPraxe; }

    int Validate(int) override { return 0; }
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int, int) override { return IsWindowValid(okno); }

    quint8 GetDruh() const { return m_druh; }
    const CAoUzivCiselnikList& GetPolozky() const { return m_pracovni; }

    quint8 m_druh = 0;
    QString m_nazev;

private:
    CAoUzivCiselnikList m_ulozene;
    CAoUzivCiselnikList m_pracovni;
};
