#pragma once

#include "app/CBoKLoginWiz.h"
#include "app/CUiLoginZpravy.h"

#include <QDialog>
#include <QString>
#include <memory>

class CAoZulRegData;
class CBoCasovyStav;
class CBoZulUpgrade;
class CDaoZulpasData;
class CZulpasDoc;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The login form: the registered data set, the firm of its database, the user's name and
// password. Confirming logs in through the controller; a refusal is shown and the form stays
// open. A password that must be replaced is asked for anew before the firm opens.
// Built without being shown, the form is the holder of the login's data (the data set's
// connection, the period state and the controller with the open firm and user), which the
// imports hand to their wizard and to the reload of the firm.
class CUiKLoginDlg : public QDialog
{
public:
    static constexpr int kIdd = 11003;
    // Results of RunLogin.
    static constexpr int kPrihlaseno = 0;
    static constexpr int kZruseno = 15539;
    static constexpr int kNovaFirma = 44001;
    static constexpr int kObnova = 44296;
    // Controls.
    static constexpr int kIdDataSada = 1020;
    static constexpr int kIdFirma = 1021;
    static constexpr int kIdJmeno = 1022;
    static constexpr int kIdHeslo = 1023;
    static constexpr int kIdNastaveni = 1031;
    static constexpr int kIdNovaFirma = 1032;
    static constexpr int kIdObnova = 1033;
    // The note shown when the chosen data set's workgroup file may only be read.
    static constexpr int kIdSkupinaJenCteni = 1036;
    static constexpr int kIdOk = 1;
    static constexpr int kIdStorno = 2;

    // `regData` names the data set offered first; the controller holds the login of the period
    // state when a firm is open (none before the first login).
    CUiKLoginDlg(CDaoZulpasData& data, CAoZulRegData& regData, CBoCasovyStav& stav,
                 CBoZulUpgrade& upgrade, int verzeProgramu, QWidget* parent);
    ~CUiKLoginDlg() override;

    CBoKLoginWiz& GetKontroler() { return *m_wiz; }
    CAoZulRegData& GetRegData() { return m_regData; }
    CDaoZulpasData& GetData() { return m_data; }
    CBoCasovyStav& GetStav() { return m_stav; }
    // The document whose cipher keeps the passwords of registrations made from the form's
    // settings button; without one, registrations can only be listed and removed there.
    void SetDokument(const CZulpasDoc* doc) { m_pDoc = doc; }

    // Shows the form modally: kPrihlaseno when the firm is open, kNovaFirma when the data set
    // is open for a new firm, kObnova when the data set, open and without a firm, is to get an
    // archive restored into it, kZruseno when the form was closed without any of them.
    int RunLogin();

    // Fills the list of the registered data sets again, keeping the chosen one when it is
    // still registered.
    void LoadDataSady();

    void accept() override;
    // Opening the form first fills its lists.
    void setVisible(bool visible) override;

private:
    void OnDataSada(int index);
    void OnNastaveni();
    void OnNovaFirma();
    void OnObnova();
    // The chosen data set open (opened when it is not), said when none is registered or it
    // cannot be opened.
    bool PripravitDataSadu();
    // Points the connection at the data set (closing another one that was open) and lists its
    // firms; false when its database cannot be opened.
    bool OtevritDataSadu(const QString& nazev);
    void LoadFirmy();
    // Shows or hides the note that the logon delay does not hold with the chosen data set's
    // workgroup file, which may only be read.
    void UkazatSkupinuJenCteni();
    void NaplnitKontroler();
    bool DokoncitNoveHeslo();
    void ChybaFormulare(const QString& text, QWidget* pole);

    CDaoZulpasData& m_data;
    CAoZulRegData& m_regData;
    CBoCasovyStav& m_stav;
    const CZulpasDoc* m_pDoc = nullptr;
    CUiLoginZpravy m_zpravy;
    std::unique_ptr<CBoKLoginWiz> m_wiz;
    QComboBox* m_pDataSada = nullptr;
    QComboBox* m_pFirma = nullptr;
    QLineEdit* m_pJmeno = nullptr;
    QLineEdit* m_pHeslo = nullptr;
    QPushButton* m_pObnova = nullptr;
    QLabel* m_pSkupinaJenCteni = nullptr;
    bool m_bPlnim = false;
    bool m_bNaplneno = false;
};

// The login at start-up: runs the login form over the document's connection, data-set
// settings and period state with `jmeno` as the offered user name and the document `doc`;
// kPrihlaseno (0), kZruseno (15539), kNovaFirma (44001) or kObnova (44296). `fazeZpracovani` gets
// the phase of the pay run the firm was left in (0 none, 1 advances, 2 settlement) for the document
// to finish.
int RunLoginDialog(CDaoZulpasData& data, CAoZulRegData& regData, CBoCasovyStav& stav,
                   CBoZulUpgrade& upgrade, int verzeProgramu, QWidget* parent,
                   const QString& jmeno = {}, const CZulpasDoc* doc = nullptr,
                   int* fazeZpracovani = nullptr);
