#pragma once

#include "forms/CBoKNeprWiz.h"
#include "forms/CUiXKontrolaDlg.h"
#include "forms/NeprMapa.h"

#include <QFont>
#include <QIcon>
#include <QList>
#include <QString>
#include <QtGlobal>

class CBoInterval;
class CUiNeprPrumetList;
class CUiHromadneDlgBar;
class QWidget;

// The absence dialog of the older sickness-insurance rules: one absence of an employment
// relation in the processed month, held by the payroll engine's interval engine. One class
// serves every kind of absence; the calculation method of the absence's component chooses the
// set of controls and their bindings. The dialog never writes: its opener commits the
// controller after the confirming result.
class CUiKNeprDlg : public CUiXKontrolaDlg
{
public:
    static constexpr int kIdPrumet = 4053;
    static constexpr int kIdOd = 4048;
    static constexpr int kIdDo = 4047;
    static constexpr int kIdDny = 4057;
    static constexpr int kIdPracovni = 4058;
    static constexpr int kIdPrvniDen = 4067;
    static constexpr int kIdPosledniDen = 4052;
    static constexpr int kIdDoklad = 4049;
    static constexpr int kIdNavazuje2003 = 4084;
    static constexpr int kIdNavazuje2007 = 4088;
    static constexpr int kIdNoveHlaseny = 4085;
    static constexpr int kIdOsamely = 4056;
    static constexpr int kIdVolbaSnizeny = 4089;
    static constexpr int kIdVolbaPlny = 4090;
    static constexpr int kIdSnizenyZaklad = 4082;
    static constexpr int kIdVyzivovani = 4076;
    static constexpr int kIdZdroj = 4068;
    static constexpr int kIdStredisko = 4069;
    static constexpr int kIdCinnost = 4045;
    static constexpr int kIdZakazka = 4077;
    // Message of an empty document number, asked when the engine checks the absence.
    static constexpr int kZpravaDoklad = 10072;

    // `interval` is the engine the payroll engine prepared for the absence; it stays the
    // engine's. An engine prepared for an existing item adds the record-browsing buttons.
    CUiKNeprDlg(CBoInterval& interval, const CBoFormKontext& kontext, QWidget* parent);
    ~CUiKNeprDlg() override;

    // The template of the component's form, by its calculation method.
    static int GetDialogId(quint16 kod, const CBoFormKontext& kontext);

    CBoKNeprWiz& GetKontroler() { return m_mapa.GetData(); }
    CUiNeprPrumetList* GetPrumet() const { return m_pPrumet; }

    CAoKontrolaMapa* GetKontrolaMapa() override { return &m_mapa; }
    // The multi-employee bar at the top, once the dialog has been shown; null before.
    CUiHromadneDlgBar* GetBar() const { return m_pBar; }
    void RegisterControls() override;
    void UpdateControls() override;
    bool OnInitDialog() override;

    // The cost-object rules; a zero id is skipped.
    void RegisterStredCinnZak(int zdroj, int stredisko, int cinnost, int zakazka);

private:
    void VytvorPrvky();
    void NaplnSazby();
    void NaplnSvatky();

    quint16 m_kod = 0;
    QString m_nazev;
    CUiNeprPrumetList* m_pPrumet = nullptr;
    NeprMapa<CBoKNeprWiz> m_mapa;
    CUiHromadneDlgBar* m_pBar = nullptr; // owned by the dialog as its child
    // The three icons of the projection list: the part, the first row, the continued row.
    QList<QIcon> m_ikony;
    // The combo boxes exchange unsigned or 32-bit values into these; the controller keeps
    // signed 16-bit ones, and -1 (none) must stay -1.
    quint16 m_tydnyVolba = 0;
    // The fonts of the report and no-reduction boxes: the first when ticked, else the second.
    QFont m_prvniFont;
    QFont m_druhyFont;
    qint32 m_prvniDenVolba = -1;
    qint32 m_posledniDenVolba = -1;
};
