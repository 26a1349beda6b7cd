#include "forms/ZuctRokOvladace.h"

#include "payroll/core/CBoFormKontext.h"
#include "ui/DlgItem.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace zuctrok {

QLineEdit* Castka(QWidget* rodic, QGridLayout* mrizka, int radek, int sloupec,
                  const QString& popisek, int id)
{
    mrizka->addWidget(new QLabel(popisek, rodic), radek, sloupec);
    auto* pole = new QLineEdit(rodic);
    pole->setAlignment(Qt::AlignRight);
    SetDlgCtrlID(pole, id);
    mrizka->addWidget(pole, radek, sloupec + 1);
    return pole;
}

int RokStranek(const CBoFormKontext& kontext)
{
    return kontext.GetCasovyStav() ? kontext.GetRok() - 1 : 0;
}

int Sablona(int rok, int do2004, int v2005, int od2006)
{
    if (rok <= 2004)
        return do2004;
    return rok == 2005 ? v2005 : od2006;
}

} // namespace zuctrok
