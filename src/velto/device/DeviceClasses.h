/*
 * Declares the function that adds the device types to a ClassList.
 */
#pragma once

namespace velto {

class ClassList;

void AddDeviceClasses(ClassList& list);

}  // namespace velto
