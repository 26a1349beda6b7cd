#pragma once

#include "common/CAoPoplatek.h"
#include "common/CAoSberneMedium.h"
#include "forms/CAoKSrazkaAData.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKAdrBankSWiz.h"
#include "payroll/base/CBoSez2.h"
#include "platform/COleDateTime.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <map>
#include <memory>

// The controller of the collecting medium form: the medium's name, folder and file naming,
// client data, the hand-over, transaction, transfer and due days, the payee with its
// collecting account, three further accounts, accounting data and the fee scale. Save writes
// the medium, its bank connections and the differences of its fee rows in one transaction;
// a new medium also gets the default record layout of its kind.
class CBoKSmediaWiz : public CAoKontrolaData
{
public:
    using Poplatky = CBoSez2<CAoPoplatek>;

    // The accounts: collecting, for fees, for the payment, for the payment of fees.
    enum Ucet
    {
        kSberny = 0,
        kPoplatky = 1,
        kUhrada = 2,
        kUhradaPoplatku = 3
    };
    static constexpr std::array<int, 4> kIdBanky = {5586, 5565, 5571, 5577};

    static constexpr int kIdPredani = 5537;
    static constexpr int kIdTransakce = 5544;
    static constexpr int kIdPrevod = 5553;
    static constexpr int kIdPrevodPoplatku = 5556;
    static constexpr int kIdPrioritaPrevodu = 5559;
    static constexpr int kIdPrioritaPoplatku = 5558;
    static constexpr int kIdPlatnost = 5555;
    static constexpr int kIdSoubCis1 = 5209;
    static constexpr int kIdSoubCis2 = 5211;
    static constexpr int kIdSoubCis3 = 5213;
    static constexpr int kIdZdroj = 5596;
    static constexpr int kIdStred = 5597;
    static constexpr int kIdCinnost = 5599;
    static constexpr int kIdZakazka = 5600;
    static constexpr int kIdUcetMd = 5601;
    static constexpr int kIdUcetDal = 5602;

    // Result codes of the medium's own checks (string-table ids of their messages).
    static constexpr int kChybaNazev = 15426;
    static constexpr int kChybaCesta = 15422;
    static constexpr int kChybaJmenoSouboru = 15403;
    static constexpr int kChybaPripona = 15411;
    static constexpr int kChybaKlient = 15404;
    static constexpr int kChybaCisloKlienta = 15405;
    static constexpr int kChybaHorniHranice = 15412;
    static constexpr int kChybaInterval = 15462;
    static constexpr int kChybaDalsiSoubor = 15413;
    static constexpr int kChybaMimoInterval = 15416;
    static constexpr int kChybaPredani = 15406;
    static constexpr int kChybaTransakce = 15407;
    static constexpr int kChybaPrevod = 15544;
    // A transfer day that its stored form cannot hold: 100 working days or more, or "before
    // the configured day" with no days (it would read back as 100 days before the pay-out).
    static constexpr int kChybaDnyPrevodu = 15591;
    static constexpr int kChybaDnyPrevoduPoplatku = 15592;

    // The first validity start of every medium's fee scale.
    static constexpr qint32 kPrvniPlatnost = 19990101;

    CBoKSmediaWiz(void*, qint32 id, const CAoParamDDX& param);
    ~CBoKSmediaWiz() override;

    // A new medium of the kind: the user's phone and the first validity start.
    void InitNew(quint16 druh);
    void LoadMedium(qint32 smediumId);
    int CheckMedium() const;

    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Control callbacks of the form's rules.
    int OnPoplatkyChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPlatnostChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPredaniChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnTransakceChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPrevodChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnPrevodPoplatkuChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                                const KontrolaPole& pole);
    int OnSouborStartChanged(int smer, CAoKontrolaPrvek& hodnota, int typ,
                             const KontrolaPole& pole);
    int OnSoubCis1Changed(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSoubCis2Changed(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnSoubCis3Changed(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The bank code and the bank combo of one account, handled by its bank block.
    template <int U>
    int OnUstavChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
    {
        const int vysledek = m_uctyWiz[std::size_t(U)]->OnUstavChanged(smer, hodnota, typ, pole);
        if (m_uctyWiz[std::size_t(U)]->IsModified())
            MarkModified();
        return vysledek;
    }
    template <int U>
    int OnBankaChanged(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
    {
        const int vysledek = m_uctyWiz[std::size_t(U)]->OnBankaChanged(smer, hodnota, typ, pole);
        if (m_uctyWiz[std::size_t(U)]->IsModified())
            MarkModified();
        return vysledek;
    }

    // The payee: its address, bank connection and name; the collecting account becomes the
    // payee's account. False (and the payee kept) when the organisation has no account.
    bool SetPrijemce(qint32 org);

    // The fee rows of a validity start, as the fee list shows them: amount up to, further
    // amount and fee texts, the row's amount up to as its data; the further-amount row last.
    struct RadekPoplatku
    {
        QString castkaDo;
        QString castkaDalsi;
        QString sazba;
        qint32 data = 0;
    };
    QList<RadekPoplatku> GetRadkyPoplatku(qint32 platnost) const;
    // The row of the selected validity start with the amount up to (0: the further-amount
    // row); the end when none.
    Poplatky::iterator FindPoplatek(qint32 castkaDo);
    // Writes the differences of the edited fee rows against the stored ones.
    void UlozitPoplatky();
    // Stores the default layout of a new medium's kind.
    void CreateDetailMedia();

    // Day values of the record and back (kinds 1 to 3, and 4 to 6 for transfer days).
    static qint16 KodujDen(quint16 druh, quint8 dny);
    static void DekodujDen(qint16 hodnota, quint16& druh, quint8& dny);
    static qint16 KodujPrevod(quint16 druh, quint8 dny);
    static void DekodujPrevod(qint16 hodnota, quint16& druh, quint8& dny);

    CAoKSrazkaAData& GetUcet(int ucet) { return m_ucty[std::size_t(ucet)]; }
    const CAoKSrazkaAData& GetUcet(int ucet) const { return m_ucty[std::size_t(ucet)]; }
    CBoKAdrBankSWiz& GetUcetWiz(int ucet) { return *m_uctyWiz[std::size_t(ucet)]; }
    const std::map<qint32, COleDateTime>& GetPlatnosti() const { return m_platnosti; }

    CAoSberneMedium m_medium;
    qint32 m_prijemce = 0;
    QString m_prijemceText;
    Poplatky m_poplatky;
    Poplatky m_poplatkyUlozene;
    qint32 m_platnost = 0;
    qint32 m_zalozka = 0;
    quint16 m_druh = 0;
    quint16 m_predani = 1;
    quint8 m_dnyPredani = 0;
    quint16 m_transakce = 1;
    quint8 m_dnyTransakce = 0;
    quint16 m_prevod = 1;
    quint8 m_dnyPrevodu = 0;
    quint16 m_prevodPoplatku = 1;
    quint8 m_dnyPrevoduPoplatku = 0;
    quint8 m_splatnost = 0;
    // 16-bit: the priority combos carry 16-bit item data; 100 is the firm's priority.
    quint16 m_prioritaPrevodu = 100;
    quint16 m_prioritaPoplatku = 100;
    qint32 m_bezRc = 0;
    qint32 m_zaPoplatky = 0;
    qint32 m_jinyUcetPoplatku = 0;
    qint32 m_jinyUcetUhrady = 0;
    qint32 m_jinyUcetUhradyPoplatku = 0;
    qint32 m_priVyuctovani = 1;
    qint32 m_pri1Vyuctovani = 0;
    qint32 m_priZalohach = 0;

private:
    void KodovatDny();
    void NacistPrijemce();

    std::array<CAoKSrazkaAData, 4> m_ucty;
    std::array<std::unique_ptr<CBoKAdrBankSWiz>, 4> m_uctyWiz;
    std::map<qint32, COleDateTime> m_platnosti;
};
