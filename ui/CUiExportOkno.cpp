#include "ui/CUiExportOkno.h"

#include "payroll/core/CBoCasovyStav.h"
#include "payroll/core/CBoUzivatel.h"
#include "platform/SettingsStore.h"
#include "reports/CBoExportTxtInfo.h"
#include "ui/CUiExportTiskDlg.h"
#include "ui/CUiMsgFileDlg.h"
#include "ui/CZulpasProgDlg.h"

#include <QMessageBox>

namespace {

class CUiExportPrubeh : public CBoExportPrubeh
{
public:
    explicit CUiExportPrubeh(const QString& titul) : m_okno(0, titul) {}

    void Otevrit() override { m_okno.Create(nullptr); }
    void SetZrusitelny(bool zrusitelny) override { m_okno.SetShowCancel(zrusitelny); }
    void SetMessage(const QString& text) override { m_okno.SetMessage(text); }
    void SetStep(int krok) override { m_okno.SetStep(krok); }
    void SetRange(int od, int po) override { m_okno.SetRange(od, po); }
    void StepIt() override { m_okno.StepIt(); }
    void StepToEnd() override { m_okno.StepToEnd(); }
    CDaoProgress* Progress() override { return &m_okno; }

private:
    CZulpasProgDlg m_okno;
};

} // namespace

void CUiExportOkno::Zprava(const QString& text)
{
    QMessageBox::information(m_parent, QString(), text);
}

void CUiExportOkno::Upozorneni(const QString& text)
{
    QMessageBox::information(m_parent, QString(), text, QMessageBox::Ok);
}

void CUiExportOkno::ExportovanySoubor(const QString& text, const QString& cesta, bool programy)
{
    ShowMsgFileDlg(false, text, cesta, 0x40, m_parent, programy);
}

std::unique_ptr<CBoExportPrubeh> CUiExportOkno::Prubeh(const QString& titul)
{
    return std::make_unique<CUiExportPrubeh>(titul);
}

bool CUiExportOkno::NastaveniExportu(CBoExportTxtInfo& info)
{
    // The diskette is a folder the clerk chose once and the program remembers for him.
    platform::SettingsStore uzivatel(platform::SettingsScope::User);
    const QString klic = QStringLiteral("Settings\\Export");
    const QString disketa = uzivatel.readText(klic, QStringLiteral("Disketa"));
    CUiExportTiskDlg dialog(
        info, UlozenyCil(info.KodLst()),
        [kontext = Kontext()](const QString& radek) {
            if (kontext.GetCasovyStav())
                kontext.GetUzivatel().SetRadek(radek);
        },
        disketa, Kontext(), m_parent);
    if (m_vyberAdresare)
        dialog.SetVyberAdresare(m_vyberAdresare);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (dialog.DisketaAdresar() != disketa)
        uzivatel.setText(klic, QStringLiteral("Disketa"), dialog.DisketaAdresar());
    return true;
}

QString CUiExportOkno::UlozenyCil(quint16 kodLst)
{
    // The user's note keeps one line per report: "report target kind density ".
    const CBoCasovyStav* stav = Kontext().GetCasovyStav();
    return stav ? stav->GetUzivatelRef().GetRadek(kodLst) : QString();
}
