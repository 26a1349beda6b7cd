#pragma once

#include "forms/CBoKRodprisWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"

#include <QString>
#include <QtGlobal>

class CAoObdobi;
class CAoProhlaseniPolozka;
class CAoRodinaS;
class CUiCalendarList;
class QGridLayout;
class QWidget;

// One relief subject of the open employee (a child or the school of the employee's studies)
// for the taxpayer's declaration, with the last month of its claim. Ends with 6 when the
// subject is to be removed; the opener then clears its months and deletes the record.
class CUiKRodprisDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIddOsoba = 18004;
    static constexpr int kIddSkola = 18006;
    static constexpr int kIddJiny = 18007;
    static constexpr int kIddMesicOsoba = 18008;
    static constexpr int kIddMesicSkola = 18010;
    static constexpr int kIdUplatnitMesic = 8054;
    static constexpr int kIdZtppMesic = 8060;
    static constexpr int kIddJinyPlatceOsoba = 18011;
    static constexpr int kIddJinyPlatceManzel = 18012;
    static constexpr int kIddJinyPlatceSkola = 18014;
    static constexpr int kIddZuctovaniDite = 18023;
    static constexpr int kIddZuctovaniSkola = 18025;
    // The annual settlement: the choice between the months from the taxable incomes (shown
    // by the twelve pictures) and a correction month by month.
    static constexpr int kIdVysledek = 8079;
    static constexpr int kIdOprava = 8078;
    static constexpr int kIdPrvniVysledek = 8061;
    // The month rows of another payer's income: claim and ZTP/P of months 1 to 12, with their
    // set-all and clear-all buttons.
    static constexpr int kIdPrvniUplatnit = 8086;
    static constexpr int kIdPrvniZtpp = 8100;
    static constexpr int kIdUplatnitVse = 8055;
    static constexpr int kIdZtppVse = 8056;
    static constexpr int kIdUplatnitNic = 8057;
    static constexpr int kIdZtppNic = 8058;

    static constexpr int kIdTitulPred = 8098;
    static constexpr int kIdPrijmeni = 8077;
    static constexpr int kIdJmeno = 8075;
    static constexpr int kIdTitulZa = 8099;
    static constexpr int kIdRodCislo = 8080;
    static constexpr int kIdBezRodCisla = 8073;
    static constexpr int kIdNarozen = 8074;
    static constexpr int kIdPohlavi = 8076;
    static constexpr int kIdSkola = 8084;
    static constexpr int kIdAdresa = 8081;
    static constexpr int kIdMesto = 8083;
    static constexpr int kIdPsc = 8085;
    static constexpr int kIdIco = 8082;
    static constexpr int kIdUplatnit = 8053;
    static constexpr int kIdZtpp = 8059;
    static constexpr int kIdKonec = 8050;
    static constexpr int kIdHlavicka = 8040;
    static constexpr int kIdMesice = 8052;
    static constexpr int kIdOdstranit = 6;
    static constexpr int kVysledekOdstranit = 6;

    // The declaration of the current period: the subject `rodina` (none for a new one of kind
    // `druh`) with its entry of the year (none while it has none).
    CUiKRodprisDlg(const CAoProhlaseniPolozka* polozka, const CAoRodinaS* rodina, quint8 druh,
                   const CAoObdobi& obdobi, const CBoFormKontext& kontext, QWidget* parent);

    // A past month of the declaration: whether the relief of the existing subject applies in
    // the period's month.
    CUiKRodprisDlg(const CAoProhlaseniPolozka* polozka, const CAoRodinaS& rodina,
                   const CAoObdobi& obdobi, const CBoFormKontext& kontext, QWidget* parent);
    // Another payer's income of the year `rok`: the subject (none for a new one of kind `druh`)
    // with its entry (or none); the months can be set where `platnost` has a value.
    CUiKRodprisDlg(const CAoProhlaseniPolozka* polozka, const CAoRodinaS* rodina, quint8 druh,
                   qint32 platnost, quint16 rok, const CBoFormKontext& kontext, QWidget* parent);

    // The annual settlement of the year `rok`: the subject (none for a new one of kind `druh`)
    // with the months from the taxable incomes `vysledek` and the correction months `maska`;
    // `oprava` starts on the correction.
    CUiKRodprisDlg(const CAoRodinaS* rodina, quint8 druh, qint32 vysledek, qint32 maska,
                   quint16 rok, bool oprava, const CBoFormKontext& kontext, QWidget* parent);

    // The months of the two rows as a mask (another payer's income, the annual settlement).
    qint32 GetMaskaMesicu() const { return m_mapa.GetData().GetMaskaMesicu(); }

    CBoKRodprisWiz& GetKontroler() { return m_mapa.GetData(); }
    CUiCalendarList* GetMesice() const { return m_mesice; }
    qint32 IsUplatnit() const { return m_mapa.GetData().IsUplatnit(); }
    quint8 GetMesicDo() const { return m_mapa.GetData().GetMesicDo(); }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnInitDialog() override;

    // The template of a kind (a person, a school, or any other kind) in a variant of the
    // controller.
    static int Sablona(quint8 druh, qint32 varianta = CBoKRodprisWiz::kProhlaseni);

private:
    CUiKRodprisDlg(int sablona, const CBoFormKontext& kontext, QWidget* parent);
    // The subject's fields and, for the declaration, its claim end and months.
    void Vytvorit();
    void VytvoritMesice(QGridLayout* m, int& r);
    // The rules of a person's data, alike in every variant that edits them.
    void RegisterOsoba();
    void RegisterJinyPlatce();
    void RegisterMesic();
    void UpdatePoMesicich();
    // The picture text of a month box or a result month.
    static QString TextObrazku(int obrazek);
    // A set-all or clear-all button of the claim row or the ZTP/P row.
    void NastavitRadek(int prvniId, qint32 hodnota);

    CBoKontrolaMapa<CBoKRodprisWiz> m_mapa;
    CUiCalendarList* m_hlavicka = nullptr;
    CUiCalendarList* m_mesice = nullptr;
};
