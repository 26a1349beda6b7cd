#include "forms/CUiArchivacePsh.h"

#include "platform/StringTable.h"
#include "ui/DlgItem.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWizardPage>

namespace {

constexpr int kArchivacePruvodce = 6861;
constexpr int kArchivaceText = 5935;
constexpr int kArchivaceSlozkaPopis = 5931;
constexpr int kArchivaceTlacitko = 6171;
constexpr int kArchivaceBezSlozky = 15499;

// The one page: the explanation and the folder; an empty folder keeps the page.
class ArchivaceStranka : public QWizardPage
{
public:
    ArchivaceStranka(QLineEdit*& slozka, const QString& vychozi)
    {
        auto* obsah = new QVBoxLayout(this);
        auto* text = new QLabel(platform::tr(kArchivaceText), this);
        text->setWordWrap(true);
        obsah->addWidget(text);
        obsah->addWidget(new QLabel(platform::tr(kArchivaceSlozkaPopis), this));
        m_slozka = new QLineEdit(vychozi, this);
        SetDlgCtrlID(m_slozka, CUiArchivacePsh::kIdSlozka);
        obsah->addWidget(m_slozka);
        obsah->addStretch();
        slozka = m_slozka;
    }

    void initializePage() override
    {
        if (QWizard* sheet = wizard())
            sheet->setButtonText(QWizard::FinishButton, platform::tr(kArchivaceTlacitko));
        m_slozka->setFocus();
    }

    bool validatePage() override
    {
        if (!m_slozka->text().trimmed().isEmpty())
            return true;
        QMessageBox box(QMessageBox::NoIcon, wizard() ? wizard()->windowTitle() : QString(),
                        platform::tr(kArchivaceBezSlozky), QMessageBox::Ok, this);
        box.exec();
        m_slozka->setFocus();
        return false;
    }

private:
    QLineEdit* m_slozka = nullptr;
};

} // namespace

CUiArchivacePsh::CUiArchivacePsh(const QString& slozka, QWidget* parent)
    : QWizard(parent), m_slozka(nullptr)
{
    setWindowTitle(platform::tr(kArchivacePruvodce));
    setWindowFlag(Qt::WindowContextHelpButtonHint);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setWizardStyle(QWizard::ClassicStyle);
    setOptions(options() | QWizard::NoBackButtonOnStartPage);
    addPage(new ArchivaceStranka(m_slozka, slozka));
}

QString CUiArchivacePsh::GetSlozka() const
{
    return m_slozka->text().trimmed();
}
