VERSION 5.00
Begin VB.Form Form1
   BackColor       =   &H00FFFFFF&
   BorderStyle     =   1  'Fixed Single
   Caption         =   "Gallery"
   ClientHeight    =   8400
   ClientLeft      =   300
   ClientTop       =   600
   ClientWidth     =   12000
   Begin QuorinSkinForVB6.VistaButton btn0
      Height          =   915
      Left            =   150
      Top             =   150
      Width           =   1695
      Caption         =   "Vista"
      ForeColor       =   0
      Enabled         =   -1  'True
      Skin            =   0
   End
   Begin QuorinSkinForVB6.VistaButton btn1
      Height          =   915
      Left            =   2025
      Top             =   150
      Width           =   1695
      Caption         =   "Black"
      ForeColor       =   16777215
      Enabled         =   -1  'True
      Skin            =   1
   End
   Begin QuorinSkinForVB6.VistaButton btn2
      Height          =   915
      Left            =   3900
      Top             =   150
      Width           =   1695
      Caption         =   "Blue"
      ForeColor       =   16777215
      Enabled         =   -1  'True
      Skin            =   2
   End
   Begin QuorinSkinForVB6.VistaButton btn3
      Height          =   915
      Left            =   5775
      Top             =   150
      Width           =   1695
      Caption         =   "Amber"
      ForeColor       =   16777215
      Enabled         =   -1  'True
      Skin            =   3
   End
   Begin QuorinSkinForVB6.VistaButton btn4
      Height          =   915
      Left            =   7650
      Top             =   150
      Width           =   1695
      Caption         =   "Office"
      ForeColor       =   0
      Enabled         =   -1  'True
      Skin            =   4
   End
   Begin QuorinSkinForVB6.VistaButton btn5
      Height          =   915
      Left            =   9525
      Top             =   150
      Width           =   1695
      Caption         =   "XP"
      ForeColor       =   0
      Enabled         =   -1  'True
      Skin            =   5
   End
   Begin QuorinSkinForVB6.VistaButton btnOff0
      Height          =   915
      Left            =   150
      Top             =   1275
      Width           =   1695
      Caption         =   "Vista"
      ForeColor       =   0
      Enabled         =   0   'False
      Skin            =   0
   End
   Begin QuorinSkinForVB6.VistaButton btnOff1
      Height          =   915
      Left            =   2025
      Top             =   1275
      Width           =   1695
      Caption         =   "Black"
      ForeColor       =   16777215
      Enabled         =   0   'False
      Skin            =   1
   End
   Begin QuorinSkinForVB6.VistaButton btnOff2
      Height          =   915
      Left            =   3900
      Top             =   1275
      Width           =   1695
      Caption         =   "Blue"
      ForeColor       =   16777215
      Enabled         =   0   'False
      Skin            =   2
   End
   Begin QuorinSkinForVB6.VistaButton btnOff3
      Height          =   915
      Left            =   5775
      Top             =   1275
      Width           =   1695
      Caption         =   "Amber"
      ForeColor       =   16777215
      Enabled         =   0   'False
      Skin            =   3
   End
   Begin QuorinSkinForVB6.VistaButton btnOff4
      Height          =   915
      Left            =   7650
      Top             =   1275
      Width           =   1695
      Caption         =   "Office"
      ForeColor       =   0
      Enabled         =   0   'False
      Skin            =   4
   End
   Begin QuorinSkinForVB6.VistaButton btnOff5
      Height          =   915
      Left            =   9525
      Top             =   1275
      Width           =   1695
      Caption         =   "XP"
      ForeColor       =   0
      Enabled         =   0   'False
      Skin            =   5
   End
   Begin QuorinSkinForVB6.Frame fraVista
      Height          =   1800
      Left            =   150
      Top             =   2475
      Width           =   2775
      BackColor       =   &H00FFFFFF&
      Caption         =   " Vista"
      Begin QuorinSkinForVB6.RadioButton opt00
         BackColor       =   &H00FFFFFF&
         Caption         =   "Normal"
         Height          =   300
         Left            =   225
         Top             =   420
         Width           =   2400
      End
      Begin QuorinSkinForVB6.RadioButton opt01
         BackColor       =   &H00FFFFFF&
         Caption         =   "Selected"
         Height          =   300
         Left            =   225
         Top             =   840
         Width           =   2400
         Value           =   -1  'True
      End
      Begin QuorinSkinForVB6.RadioButton opt02
         BackColor       =   &H00FFFFFF&
         Caption         =   "Disabled"
         Enabled         =   0   'False
         Height          =   300
         Left            =   225
         Top             =   1260
         Width           =   2400
      End
   End
   Begin QuorinSkinForVB6.Frame fraXP
      Height          =   1800
      Left            =   3150
      Top             =   2475
      Width           =   2775
      BackColor       =   &H00FFFFFF&
      Caption         =   " XP"
      Begin QuorinSkinForVB6.RadioButton opt10
         BackColor       =   &H00FFFFFF&
         Caption         =   "Normal"
         Height          =   300
         Left            =   225
         Top             =   420
         Width           =   2400
         Skin            =   1
      End
      Begin QuorinSkinForVB6.RadioButton opt11
         BackColor       =   &H00FFFFFF&
         Caption         =   "Selected"
         Height          =   300
         Left            =   225
         Top             =   840
         Width           =   2400
         Value           =   -1  'True
         Skin            =   1
      End
      Begin QuorinSkinForVB6.RadioButton opt12
         BackColor       =   &H00FFFFFF&
         Caption         =   "Disabled"
         Enabled         =   0   'False
         Height          =   300
         Left            =   225
         Top             =   1260
         Width           =   2400
         Skin            =   1
      End
   End
   Begin QuorinSkinForVB6.Frame fraOff
      Height          =   1800
      Left            =   6150
      Top             =   2475
      Width           =   2775
      BackColor       =   &H00FFFFFF&
      Caption         =   " Disabled"
      Enabled         =   0   'False
      Begin QuorinSkinForVB6.RadioButton opt20
         BackColor       =   &H00FFFFFF&
         Caption         =   "Normal"
         Height          =   300
         Left            =   225
         Top             =   420
         Width           =   2400
      End
      Begin QuorinSkinForVB6.RadioButton opt21
         BackColor       =   &H00FFFFFF&
         Caption         =   "Selected"
         Height          =   300
         Left            =   225
         Top             =   840
         Width           =   2400
         Value           =   -1  'True
      End
   End
   Begin QuorinSkinForVB6.XpProgressBar bar0
      Height          =   255
      Left            =   9300
      Top             =   2550
      Width           =   2550
   End
   Begin QuorinSkinForVB6.XpProgressBar bar1
      Height          =   255
      Left            =   9300
      Top             =   2925
      Width           =   2550
      Skin            =   1
   End
   Begin QuorinSkinForVB6.XpProgressBar bar2
      Height          =   255
      Left            =   9300
      Top             =   3300
      Width           =   2550
      Skin            =   2
   End
   Begin QuorinSkinForVB6.XpProgressBar bar3
      Height          =   255
      Left            =   9300
      Top             =   3675
      Width           =   2550
      Skin            =   3
   End
   Begin QuorinSkinForVB6.XpProgressBar bar4
      Height          =   255
      Left            =   9300
      Top             =   4050
      Width           =   2550
      Style           =   1
   End
   Begin QuorinSkinForVB6.XPTabstrip tabTop
      Height          =   1350
      Left            =   150
      Top             =   4575
      Width           =   3750
      Alignment       =   0
      BackColor       =   &H00FFFFFF&
      BackColorScroll =   &H00FFFFFF&
      ForeColorDisabled=   &H00A0A0A0&
      SelectedTab     =   2
      NumberOfTabs    =   4
      AutoSize1       =   -1  'True
      TabWidth1       =   60
      TabText1        =   "&Mail"
      TabEnabled1     =   -1  'True
      AutoSize2       =   -1  'True
      TabWidth2       =   60
      TabText2        =   "&Notes"
      TabEnabled2     =   -1  'True
      AutoSize3       =   -1  'True
      TabWidth3       =   60
      TabText3        =   "Tasks"
      TabEnabled3     =   -1  'True
      AutoSize4       =   -1  'True
      TabWidth4       =   60
      TabText4        =   "&Help"
      TabEnabled4     =   0   'False
   End
   Begin QuorinSkinForVB6.XPTabstrip tabBottom
      Height          =   1350
      Left            =   4200
      Top             =   4575
      Width           =   3750
      Alignment       =   3
      BackColor       =   &H00FFFFFF&
      BackColorScroll =   &H00FFFFFF&
      ForeColorDisabled=   &H00A0A0A0&
      SelectedTab     =   2
      NumberOfTabs    =   4
      AutoSize1       =   -1  'True
      TabWidth1       =   60
      TabText1        =   "&Mail"
      TabEnabled1     =   -1  'True
      AutoSize2       =   -1  'True
      TabWidth2       =   60
      TabText2        =   "&Notes"
      TabEnabled2     =   -1  'True
      AutoSize3       =   -1  'True
      TabWidth3       =   60
      TabText3        =   "Tasks"
      TabEnabled3     =   -1  'True
      AutoSize4       =   -1  'True
      TabWidth4       =   60
      TabText4        =   "&Help"
      TabEnabled4     =   0   'False
   End
   Begin QuorinSkinForVB6.XPTabstrip tabLeft
      Height          =   1800
      Left            =   150
      Top             =   6150
      Width           =   3750
      Alignment       =   1
      BackColor       =   &H00FFFFFF&
      BackColorScroll =   &H00FFFFFF&
      ForeColorDisabled=   &H00A0A0A0&
      SelectedTab     =   2
      NumberOfTabs    =   4
      AutoSize1       =   -1  'True
      TabWidth1       =   60
      TabText1        =   "&Mail"
      TabEnabled1     =   -1  'True
      AutoSize2       =   -1  'True
      TabWidth2       =   60
      TabText2        =   "&Notes"
      TabEnabled2     =   -1  'True
      AutoSize3       =   -1  'True
      TabWidth3       =   60
      TabText3        =   "Tasks"
      TabEnabled3     =   -1  'True
      AutoSize4       =   -1  'True
      TabWidth4       =   60
      TabText4        =   "&Help"
      TabEnabled4     =   0   'False
   End
   Begin QuorinSkinForVB6.XPTabstrip tabRight
      Height          =   1800
      Left            =   4200
      Top             =   6150
      Width           =   3750
      Alignment       =   2
      BackColor       =   &H00FFFFFF&
      BackColorScroll =   &H00FFFFFF&
      ForeColorDisabled=   &H00A0A0A0&
      SelectedTab     =   2
      NumberOfTabs    =   4
      AutoSize1       =   -1  'True
      TabWidth1       =   60
      TabText1        =   "&Mail"
      TabEnabled1     =   -1  'True
      AutoSize2       =   -1  'True
      TabWidth2       =   60
      TabText2        =   "&Notes"
      TabEnabled2     =   -1  'True
      AutoSize3       =   -1  'True
      TabWidth3       =   60
      TabText3        =   "Tasks"
      TabEnabled3     =   -1  'True
      AutoSize4       =   -1  'True
      TabWidth4       =   60
      TabText4        =   "&Help"
      TabEnabled4     =   0   'False
   End
   Begin QuorinSkinForVB6.XPTabstrip tabMany
      Height          =   1350
      Left            =   8250
      Top             =   4575
      Width           =   3600
      Alignment       =   0
      BackColor       =   &H00FFFFFF&
      BackColorScroll =   &H00FFFFFF&
      ForeColorDisabled=   &H00A0A0A0&
      SelectedTab     =   1
      NumberOfTabs    =   8
      AutoSize1       =   -1  'True
      TabWidth1       =   60
      TabText1        =   "General"
      TabEnabled1     =   -1  'True
      AutoSize2       =   -1  'True
      TabWidth2       =   60
      TabText2        =   "Mail"
      TabEnabled2     =   -1  'True
      AutoSize3       =   -1  'True
      TabWidth3       =   60
      TabText3        =   "Notes"
      TabEnabled3     =   -1  'True
      AutoSize4       =   -1  'True
      TabWidth4       =   60
      TabText4        =   "Tasks"
      TabEnabled4     =   -1  'True
      AutoSize5       =   -1  'True
      TabWidth5       =   60
      TabText5        =   "Calendar"
      TabEnabled5     =   0   'False
      AutoSize6       =   -1  'True
      TabWidth6       =   60
      TabText6        =   "Contacts"
      TabEnabled6     =   -1  'True
      AutoSize7       =   -1  'True
      TabWidth7       =   60
      TabText7        =   "Journal"
      TabEnabled7     =   -1  'True
      AutoSize8       =   -1  'True
      TabWidth8       =   60
      TabText8        =   "Files"
      TabEnabled8     =   -1  'True
   End
   Begin QuorinSkinForVB6.TrayIcon TrayIcon1
      Left            =   8400
      Top             =   6750
      ShowIcon        =   -1  'True
      IconTip         =   "Quorin Skin: 3 new messages"
   End
End
