/*
 * Keeps the label's picture unscaled and anchored at the top left.
 */
#include "toolkit/controls/image.h"

TImage::TImage(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setScaledContents(false);
}
