#pragma once

#include <QImage>

// The insurers' pictures on the printed health-insurance forms (the notice of changes and the
// premium overviews), drawn by the program itself as monochrome images one pixel per 0.1 mm:
// a framed field with the insurer's code above the words "zdravotní pojišťovna". Picture 340
// stands for the insurer of code "111" (408 x 144), 466 for "211" (400 x 160) and 467 for
// "209" (400 x 210); any other id gives a null image.
QImage ObrazekPojistovny(int resourceId);
