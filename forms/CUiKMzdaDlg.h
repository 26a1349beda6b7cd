#pragma once

#include "forms/CBoKMzdaWiz.h"
#include "forms/CBoKontrolaMapa.h"
#include "forms/CUiXKontrolaDlg.h"
#include "platform/COleDateTime.h"

#include <QFont>
#include <QString>
#include <QtGlobal>

class CBoMzdaS;
class CUiHromadneDlgBar;
class CBoPracMes;
class QWidget;

// One wage item of the open employee's month for one employment relation. The component's
// calculation method chooses the template, and with it the value controls that are bound;
// the controls' states follow the data at every refresh. The dialog writes nothing itself:
// the opener commits the controller after the confirming result.
class CUiKMzdaDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIddVychozi = 14006;
    static constexpr int kIddDoplatekZP = 14093;

    static constexpr int kIdPopis = 4001;
    static constexpr int kIdAutomaticky = 4002;
    static constexpr int kIdMena = 4004;
    static constexpr int kIdCastka = 4011;
    static constexpr int kIdCinnost = 4012;
    static constexpr int kIdPlatnostDo = 4013;
    static constexpr int kIdPlatnostOd = 4014;
    static constexpr int kIdMesicDo = 4016;
    static constexpr int kIdMesicOd = 4017;
    static constexpr int kIdCtvrtleti = 4018;
    static constexpr int kIdDny = 4019;
    static constexpr int kIdJednotky = 4020;
    static constexpr int kIdHodiny = 4021;
    static constexpr int kIdNormohodiny = 4022;
    static constexpr int kIdSmeny = 4023;
    static constexpr int kIdProcento = 4024;
    static constexpr int kIdKurz = 4026;
    static constexpr int kIdHodnota = 4027;
    static constexpr int kIdTrvale = 4028;
    static constexpr int kIdZdroj = 4029;
    static constexpr int kIdStred = 4030;
    static constexpr int kIdTridaZPomeru = 4031;
    static constexpr int kIdStupen = 4032;
    static constexpr int kIdTrida = 4033;
    static constexpr int kIdZakazka = 4034;
    static constexpr int kIdMesicniSazba = 4036;
    static constexpr int kIdRokBez = 4037;
    static constexpr int kIdRokPolozka = 4038;
    static constexpr int kIdRokCelkem = 4039;
    static constexpr int kIdZaokrouhlit = 4040;
    static constexpr int kIdKontrolaNaroku = 4041;
    static constexpr int kIdNarokDny = 4042;
    // The line under a monthly rate: the rate is that of the full working time, and what it
    // gives for the month at the relation's working time.
    static constexpr int kIdSazbaUvazku = 4044;
    static constexpr int kIdDoklad = 4049;
    static constexpr int kIdPopisMeny = 4172;
    static constexpr int kIdPlatce = 4221;
    static constexpr int kIdTabulka = 4237;
    static constexpr int kIdKategorie = 4238;

    // A new item of the code; the record buttons are off.
    CUiKMzdaDlg(quint16 cisloPp, quint16 kod, CBoPracMes* mesic, const CBoFormKontext& kontext,
                QWidget* parent);
    // An existing item of the month; the record buttons are on.
    CUiKMzdaDlg(quint16 cisloPp, CBoMzdaS* polozka, CBoPracMes* mesic,
                const CBoFormKontext& kontext, QWidget* parent);

    // What the employee's monthly list does with one of its wage items: opens the dialog with
    // the record buttons (in delete mode when asked, read-only when `jenCteni`), offers the
    // attachment for code 2800, and commits when the dialog ends with a confirmation, a record
    // move, the attachment or the confirmed removal, which takes the item out of the month; a
    // read-only dialog commits nothing. Returns the dialog's result; a refused commit is shown
    // and its code put into `chyba`.
    static int OtevritZeSeznamu(quint16 cisloPp, CBoMzdaS* polozka, CBoPracMes* mesic, bool smazat,
                                bool jenCteni, const CBoFormKontext& kontext, QWidget* parent,
                                int* chyba = nullptr);

    // The template of the code's calculation method.
    static int GetDialogId(quint16 kod, const CBoFormKontext& kontext);
    static int GetDialogIdVypoctu(quint8 vypocet);

    CBoKMzdaWiz& GetKontroler() { return m_mapa.GetData(); }
    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnInitDialog() override;
    // The multi-employee bar at the top, once the dialog has been shown; null before.
    CUiHromadneDlgBar* GetBar() const { return m_pBar; }

private:
    CUiKMzdaDlg(int sablona, const CBoFormKontext& kontext, QWidget* parent);
    void vytvoritPrvky(int sablona);
    void registrovatVypocet(quint8 vypocet);
    void registrovatTarif(bool sStupnem);
    void registrovatPlatnost();
    void obnovitPopisMeny();
    void obnovitBarvy();
    void obnovitPismoTrvale();
    void obnovitSazbuUvazku();

    CBoKontrolaMapa<CBoKMzdaWiz, CAoKontrolaData> m_mapa;
    // The label above the value in a currency, with "@@@" where its abbreviation goes.
    QString m_popisMeny;
    QString m_nazev;
    // The month the validity days belong to, shown beside them.
    COleDateTime m_mesicPlatnosti;
    // The bold and the plain heading font: "Trvale" is bold while it is checked.
    QFont m_tucne;
    QFont m_obycejne;
    CUiHromadneDlgBar* m_pBar = nullptr; // owned by the dialog as its child
};
