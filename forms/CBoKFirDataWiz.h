#pragma once

#include "common/CAoObdobi.h"
#include "common/CAoVeta.h"
#include "forms/CAoKontrolaData.h"
#include "forms/CBoKOrgdataWiz.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class CBoCasovyStav;

// The controller of the firm's basic data: its short name, register entry and workplace
// number, the start of use and the processed period, the data version, and the firm's own
// organisation with its seat and main bank account. When the period state holds no firm the
// same form sets up a new firm: saving creates it with its defaults, and the guided sequence
// of the new firm goes on.
class CBoKFirDataWiz : public CAoKontrolaData
{
public:
    // Controls the organisation part prepares: its state, the house-number-kind button, the
    // address state and the bank list.
    static constexpr int kIdOrgStat = 5036;
    static constexpr int kIdCisDomTyp = 5041;
    static constexpr int kIdAdresaStat = 5047;
    static constexpr int kIdBanka = 5050;
    // The month lists of the start and of the processed period, and the hidden preset.
    static constexpr int kIdZacatekMesic = 5022;
    static constexpr int kIdMesic = 5019;
    static constexpr int kIdNastaveni = 5055;

    // Result codes; each is also the id of its message.
    static constexpr int kChybaZacatek = 15301;
    static constexpr int kChybaZkratka = 15302;
    static constexpr int kChybaVicUzivatelu = 15501;
    static constexpr int kMaxNabidka = 11;

    // The file a new firm is pre-filled from and imported, in the program directory.
    static constexpr const char16_t* kSouborDemo = u"FIRMDEMO.TXT";

    CBoKFirDataWiz(void*, qint32 id, const CAoParamDDX& param);

    // The open firm from the period state; with no firm open, a new firm whose start and
    // processed year are this year's.
    void LoadFromStav(const CBoCasovyStav& stav);
    // As LoadFromStav; a new firm takes its organisation from the exchange record (the kind
    // in field 2, the organisation from field 7 on).
    void LoadFromVeta(const CBoCasovyStav& stav, const CAoVeta& veta);
    // The record "@100" of the firm's own organisation (third field 1) in the demo-firm file,
    // when the file is there; false when it is not or holds no such record.
    bool NacistDemo(const CBoCasovyStav& stav);
    // The path of the demo-firm file.
    static QString GetCestaDemo();

    // The periods a change of the processed period offers: the month states of the period
    // state in ascending key order, at most the first 11.
    static QList<CAoObdobi> GetNabidkaObdobi(CBoCasovyStav& stav);
    // Moves the firm (and with `iPracovnici` every employee) to the processed period, under
    // the exclusive lock of the firm: 0, or 15501 when another session works with the firm
    // (nothing is written then).
    static int ZmenitPocitaneObdobi(CBoCasovyStav& stav, const CAoObdobi& obdobi, bool iPracovnici);

    // The version text "%2i.%2.2i" of a data version (1000 gives "10.00", 704 " 7.04").
    static QString FormatVerze(qint32 verze);

    bool IsModified() const override;
    int ValidateChildren(int) override { return 0; }
    int Validate(int mode) override;
    int Save(int mode) override;
    void SetDefaults() override;
    int ClearResults() override;
    void AfterLoad() override;
    int SetupControl(IKontrolaOkno* okno, int controlId, int typ) override;

    // Field callbacks.
    int OnZkratka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnZacatek(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnNastaveni(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    int OnBanka(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole);
    // The organisation part's callbacks, for the form's rules.
    int OnMisto(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
    {
        return m_organizace.OnMisto(smer, hodnota, typ, pole);
    }
    int OnIco(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
    {
        return m_organizace.OnIco(smer, hodnota, typ, pole);
    }
    int OnUlice(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
    {
        return m_organizace.OnUlice(smer, hodnota, typ, pole);
    }
    int OnUstav(int smer, CAoKontrolaPrvek& hodnota, int typ, const KontrolaPole& pole)
    {
        return m_organizace.OnUstav(smer, hodnota, typ, pole);
    }

    // A new firm: the period state of the controller's context holds no firm.
    bool IsNovaFirma() const;

    CBoKOrgdataWiz& GetOrganizace() { return m_organizace; }

    QString m_verze;
    QString m_zkratka;
    QString m_rejstrik;
    quint16 m_cisloPrac = 0;
    qint32 m_velkaOrg = 1;
    quint8 m_zacatekMesic = 0;
    quint16 m_zacatekRok = 0;
    quint8 m_mesic = 0;
    quint16 m_rok = 0;
    quint16 m_nastaveni = 0;
    qint32 m_anglictina = 0;

private:
    int SaveFirma(int mode);
    int SaveNovaFirma(int mode);
    // Starts the firm's own organisation afresh, in the Czech Republic.
    void NovaOrganizace();

    CBoKOrgdataWiz m_organizace;
};
