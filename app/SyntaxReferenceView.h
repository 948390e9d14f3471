#pragma once

class MainWindow;

void BuildSyntaxReference(MainWindow& window);
