#pragma once

#include <QtGlobal>

// The header record of a summary line: seven fields set in one call, and two further ones in
// the longer form.
struct CAoSouhrnRadek
{
    qint32 pole1 = 0;
    qint32 pole2 = 0;
    qint32 pole3 = 0;
    qint32 pole4 = 0;
    qint32 pole5 = 0;
    qint32 pole6 = 0;
    qint32 pole7 = 0;
    qint32 dalsi1 = 0;
    qint32 dalsi2 = 0;

    // The first value goes to the second field and the second to the first; the others to
    // fields three to seven.
    void Init(qint32 a, qint32 b, qint32 c, qint32 d, qint32 e, qint32 f, qint32 g)
    {
        pole2 = a;
        pole1 = b;
        pole3 = c;
        pole4 = d;
        pole5 = e;
        pole6 = f;
        pole7 = g;
    }
    // The third and fourth values go to the two further fields, the others as above.
    void Init(qint32 a, qint32 b, qint32 c, qint32 d, qint32 e, qint32 f, qint32 g, qint32 h,
              qint32 i)
    {
        Init(a, b, e, f, g, h, i);
        dalsi1 = c;
        dalsi2 = d;
    }
};
