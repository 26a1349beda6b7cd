#pragma once

#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKAdrBankSWiz.h"

#include <QString>
#include <QtGlobal>
#include <functional>

// What the firm's and a unit's liability payment forms share: the paying account in the bank
// block, the method, due day, priority and cost objects of one payment code. Methods: 1 the
// firm's main account, 2 another account, 3 not paid; in a unit's row 100 defers the method,
// due day or priority to the firm's row.
class CBoKPlatbaZaklad : public CAoKontrolaData
{
public:
    // Result codes of Save; each is also the string-table id of its message.
    static constexpr int kChybaZmenenJinym = 15622;
    static constexpr int kChybaRadekChybi = 15623;

    static constexpr quint16 kPodleFirmy = 100;
    // Due kinds: on the pay day, before it, after it.
    static constexpr quint16 kVDenVyplaty = 1;
    static constexpr quint16 kPredVyplatou = 2;
    static constexpr quint16 kPoVyplate = 3;

    // The form's control ids of the combos this controller fills.
    struct Ovladace
    {
        int banka = 0;
        int zdroj = 0;
        int stred = 0;
        int cinnost = 0;
        int zakazka = 0;
    };

    CBoKPlatbaZaklad(const Ovladace& ovladace, bool utvar, const CAoParamDDX& param);

    // The bank block is checked by Validate, and only for a payment from another account; it
    // takes no part in the walk over the children.
    int ValidateChildren(int) override { return 0; }
    int Validate(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override {}
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    int OnZpusobChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSplatnostChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnUstavChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnBankaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);

    // The days as stored: negative before the pay day, 100 for the firm's (unit only).
    qint16 GetUlozeneDny() const;
    // Whether the row read by the last load exists; a missing row is not written.
    bool IsRadekNalezen() const { return m_nalezen; }

    // The stored columns of the row, as one load or save saw them.
    struct Radek
    {
        quint8 zpusob = 0;
        qint16 dny = 0;
        qint16 priorita = 0;
        qint32 bspoj = 0;
        qint32 org = 0;
        qint32 zdr = 0;
        qint32 str = 0;
        qint32 cin = 0;
        qint32 zak = 0;
        bool operator==(const Radek&) const = default;
    };

    CAoKSrazkaAData m_banka;
    CBoKAdrBankSWiz m_bankaWiz;
    QString m_nazev;
    quint16 m_kod = 0;
    qint32 m_bspoj = 0;
    quint16 m_zpusob = 0;
    quint16 m_splatnost = 0;
    quint16 m_dny = 0;
    quint16 m_priorita = 0;
    qint32 m_zdroj = 0;
    qint32 m_stred = 0;
    qint32 m_cinnost = 0;
    qint32 m_zakazka = 0;
    qint32 m_org = 0;

protected:
    // The row of the loaded code (and unit) as it is stored now; false when there is none.
    virtual bool CistRadek(Radek& radek) const = 0;
    // The stored row's values into the fields: the bank block by the method, the days into a
    // due kind and a number of days, the code's name. The row is kept to tell at the save
    // whether someone else has changed it since.
    void NacistRadek(quint16 kod, const Radek& radek);
    // The paying account by the method: the row's other account (2), the firm's main account
    // (1), else none.
    void NacistBanku();
    // With method 2 the bank block stores its connection; a new one becomes the row's.
    void UlozitBanku();
    // The report data service reads the configuration again after a save.
    static void ObnovitSestavy();
    // The shared Save: with method 2 the paying account, then the row (`zapsatRadek`), both in
    // one transaction; then the report data is refreshed. A read-only controller writes
    // nothing and gives 0. No lock is held while the form is open, so the row is read again
    // first: one that is gone, or that the last load did not find, gives kChybaRadekChybi,
    // one that differs from the loaded row (another user saved it meanwhile) gives
    // kChybaZmenenJinym; nothing is written then and the stored row stays as it is.
    int UlozitRadek(const std::function<void()>& zapsatRadek);

    bool m_nalezen = false;
    Radek m_nacteny;

private:
    Ovladace m_ovladace;
    bool m_utvar;
};
