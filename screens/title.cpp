#include "screens/title.h"

#include "pictures/dog.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "screens/tune.h"

void DrawTitlePicture() {
  ClearDevice();

  SetColor(15);
  SetTextStyle(GothicFont, HorizDir, 6);
  OutTextXY(200, 160, "Das Gerippel ");

  SetColor(1);
  SetTextStyle(SansSerifFont, HorizDir, 2);
  OutTextXY(250, 210, "by Belvon ");

  SetColor(14);
  SetTextStyle(SansSerifFont, HorizDir, 2);
  OutTextXY(20, 280, "Ziel und Sinn? : ");

  SetColor(12);
  SetTextStyle(SansSerifFont, HorizDir, 2);
  OutTextXY(50, 300, "Sie steuern das Gerippel,");
  OutTextXY(50, 320, "   und versuchen die Fackeln anzuz\x81nden ");

  SetColor(2);
  OutTextXY(50, 400, "Dieser Hund will ihre Knochen(SIE),");
  OutTextXY(50, 420, "wenn sie mit ihrem Fu\xE1 auf seiner Nase sind, sind sie TOT ");

  // Drawn last, over any text it covers.
  DrawDog(430, 400);
}

void ShowTitle() {
  DrawTitlePicture();
  // The picture is complete before the first note; keys typed meanwhile wait.
  PlayTune();
  WaitForEnter();
}
