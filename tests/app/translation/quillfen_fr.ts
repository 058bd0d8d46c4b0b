<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few window texts in French, for the tests that the application takes
     the translation for the user's language and shows it. -->
<TS version="2.1" language="fr">
<context>
    <name>ApplicationInfo</name>
    <message>
        <source>Works out the repayments of a loan or a home mortgage.</source>
        <translation>Calcule les remboursements d’un prêt ou d’un prêt immobilier.</translation>
    </message>
</context>
<context>
    <name>BalanceChartView</name>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Balance over time</source>
        <translation>Capital restant dû au fil du temps</translation>
    </message>
</context>
<context>
    <name>PlannerWindow</name>
    <message>
        <source>Repayment planner</source>
        <translation>Plan de remboursement</translation>
    </message>
</context>
<context>
    <name>ScheduleTableModel</name>
    <message>
        <source>Period</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Capital restant dû</translation>
    </message>
</context>
</TS>
