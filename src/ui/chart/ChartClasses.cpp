/*
 * Hands both chart components and their derived classes to the class list.
 */
#include "ui/chart/ChartClasses.h"

#include "ui/chart/UIMatrixStarComponent.h"

void AddChartClasses(velto::ClassList& list) {
  list.Stored<UIMatrixStarComponent, UIMatrixStar, BezierCurveLineComponent, BezierCurveLine>();
}
