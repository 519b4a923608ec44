VERSION 5.00
Begin VB.Form Form1
   BorderStyle     =   2  'Sizable
   Caption         =   "Quorin Skin Demo"
   ClientHeight    =   8610
   ClientLeft      =   1200
   ClientTop       =   900
   ClientWidth     =   11880
   Begin QuorinSkinForVB6.TrayIcon TrayIcon1
      Left            =   11040
      Top             =   8040
      ShowIcon        =   -1  'True
      IconTip         =   "Quorin Skin Demo"
   End
   Begin VB.Timer Timer1
      Enabled         =   0   'False
      Interval        =   200
      Left            =   10440
      Top             =   8040
   End
   Begin QuorinSkinForVB6.XPTabstrip XPTabstrip1
      Height          =   7740
      Left            =   240
      TabIndex        =   0
      Top             =   960
      Width           =   11400
      Alignment       =   0
      TabHeight       =   24
      BackColor       =   &H00FFFFFF&
      BackColorScroll =   &H00FFFFFF&
      SelectedTab     =   1
      NumberOfTabs    =   3
      AutoSize1       =   -1  'True
      TabWidth1       =   80
      TabText1        =   "&Buttons"
      TabEnabled1     =   -1  'True
      AutoSize2       =   -1  'True
      TabWidth2       =   80
      TabText2        =   "&Options"
      TabEnabled2     =   -1  'True
      AutoSize3       =   -1  'True
      TabWidth3       =   80
      TabText3        =   "&Progress"
      TabEnabled3     =   -1  'True
      Begin VB.Frame fraButtons
         BackColor       =   &H00FFFFFF&
         BorderStyle     =   0  'None
         Caption         =   "Buttons"
         Height          =   7080
         Left            =   120
         TabIndex        =   1
         Top             =   540
         Width           =   11160
         Begin QuorinSkinForVB6.VistaButton cmdChild
            Height          =   915
            Left            =   240
            Top             =   720
            Width           =   1695
            Style           =   1
            Picture         =   LoadPicture("pictures/letter.png")
            Caption         =   "Child form"
            Enabled         =   -1  'True
         End
         Begin QuorinSkinForVB6.VistaButton cmdBlack
            Height          =   915
            Left            =   2160
            Top             =   720
            Width           =   1695
            Caption         =   "Black theme"
            ForeColor       =   16777215
            Enabled         =   -1  'True
            Skin            =   1
         End
         Begin QuorinSkinForVB6.VistaButton cmdBlue
            Height          =   915
            Left            =   4080
            Top             =   720
            Width           =   1695
            Caption         =   "Vista theme"
            ForeColor       =   16777215
            Enabled         =   -1  'True
            Skin            =   2
         End
         Begin QuorinSkinForVB6.VistaButton cmdAmber
            Height          =   915
            Left            =   240
            Top             =   1920
            Width           =   1695
            Caption         =   "Amber"
            ForeColor       =   16777215
            Enabled         =   -1  'True
            Skin            =   3
         End
         Begin QuorinSkinForVB6.VistaButton cmdOffice
            Height          =   915
            Left            =   2160
            Top             =   1920
            Width           =   1695
            Caption         =   "Office (off)"
            ForeColor       =   8421504
            Enabled         =   0   'False
            Skin            =   4
         End
         Begin QuorinSkinForVB6.VistaButton cmdXP
            Height          =   915
            Left            =   4080
            Top             =   1920
            Width           =   1695
            Caption         =   "XP"
            Enabled         =   -1  'True
            Skin            =   5
         End
         Begin VB.Label lblButtons
            BackStyle       =   0  'Transparent
            Caption         =   "Six glossy buttons, one per skin. The first opens a child form; the next two switch the window's theme; the grey one is disabled."
            Height          =   615
            Left            =   240
            TabIndex        =   2
            Top             =   120
            Width           =   10560
         End
      End
      Begin VB.Frame fraOptions
         BackColor       =   &H00FFFFFF&
         BorderStyle     =   0  'None
         Caption         =   "Options"
         Height          =   7080
         Left            =   120
         TabIndex        =   3
         Top             =   540
         Visible         =   0   'False
         Width           =   11160
         Begin QuorinSkinForVB6.Frame Frame1
            BackColor       =   &H00FFFFFF&
            Caption         =   " Delivery (Vista)"
            Height          =   2400
            Left            =   240
            Top             =   240
            Width           =   3600
            Begin QuorinSkinForVB6.RadioButton optPost
               BackColor       =   &H00FFFFFF&
               Caption         =   "Standard post"
               Height          =   300
               Left            =   240
               Top             =   450
               Value           =   -1  'True
               Width           =   3000
            End
            Begin QuorinSkinForVB6.RadioButton optExpress
               BackColor       =   &H00FFFFFF&
               Caption         =   "Express courier"
               Height          =   300
               Left            =   240
               Top             =   870
               Width           =   3000
            End
            Begin QuorinSkinForVB6.RadioButton optStore
               BackColor       =   &H00FFFFFF&
               Caption         =   "Collect in store"
               Height          =   300
               Left            =   240
               Top             =   1290
               Width           =   3000
            End
            Begin QuorinSkinForVB6.RadioButton optDrone
               BackColor       =   &H00FFFFFF&
               Caption         =   "Drone (not yet)"
               Enabled         =   0   'False
               Height          =   300
               Left            =   240
               Top             =   1710
               Width           =   3000
            End
         End
         Begin QuorinSkinForVB6.Frame Frame2
            BackColor       =   &H00FFF4E8&
            Caption         =   " Payment (XP)"
            Height          =   2400
            Left            =   4080
            Top             =   240
            Width           =   3600
            Begin QuorinSkinForVB6.RadioButton optCard
               BackColor       =   &H00FFF4E8&
               Caption         =   "Card"
               Height          =   300
               Left            =   240
               Top             =   450
               Value           =   -1  'True
               Width           =   3000
               Skin            =   1
            End
            Begin QuorinSkinForVB6.RadioButton optInvoice
               BackColor       =   &H00FFF4E8&
               Caption         =   "Invoice"
               Height          =   300
               Left            =   240
               Top             =   870
               Width           =   3000
               Skin            =   1
            End
            Begin QuorinSkinForVB6.RadioButton optCash
               BackColor       =   &H00FFF4E8&
               Caption         =   "Cash on delivery"
               Height          =   300
               Left            =   240
               Top             =   1290
               Width           =   3000
               Skin            =   1
            End
            Begin QuorinSkinForVB6.RadioButton optVoucher
               BackColor       =   &H00FFF4E8&
               Caption         =   "Voucher (sold out)"
               Enabled         =   0   'False
               Height          =   300
               Left            =   240
               Top             =   1710
               Width           =   3000
               Skin            =   1
            End
         End
      End
      Begin VB.Frame fraProgress
         BackColor       =   &H00FFFFFF&
         BorderStyle     =   0  'None
         Caption         =   "Progress"
         Height          =   7080
         Left            =   120
         TabIndex        =   4
         Top             =   540
         Visible         =   0   'False
         Width           =   11160
         Begin VB.Label lblProgress
            BackStyle       =   0  'Transparent
            Caption         =   "Four bars fill block by block, one per skin; the last runs in the Search style. A timer drives them while this page shows."
            Height          =   615
            Left            =   240
            TabIndex        =   5
            Top             =   120
            Width           =   10560
         End
         Begin QuorinSkinForVB6.XpProgressBar XpProgressBar1
            Height          =   255
            Left            =   240
            Top             =   840
            Width           =   7200
         End
         Begin QuorinSkinForVB6.XpProgressBar XpProgressBar2
            Height          =   255
            Left            =   240
            Top             =   1320
            Width           =   7200
            Skin            =   1
         End
         Begin QuorinSkinForVB6.XpProgressBar XpProgressBar3
            Height          =   255
            Left            =   240
            Top             =   1800
            Width           =   7200
            Skin            =   2
         End
         Begin QuorinSkinForVB6.XpProgressBar XpProgressBar4
            Height          =   255
            Left            =   240
            Top             =   2280
            Width           =   7200
            Skin            =   3
         End
         Begin QuorinSkinForVB6.XpProgressBar XpProgressBar5
            Height          =   255
            Left            =   240
            Top             =   2760
            Width           =   7200
            Style           =   1
         End
      End
   End
   Begin QuorinSkinForVB6.QuorinSkin QuorinSkin1
      Height          =   9000
      Left            =   0
      Top             =   0
      Width           =   12000
      Caption         =   "Quorin Skin Demo"
   End
   Begin VB.Menu mnuFile
      Caption         =   "&File"
      Tag             =   "CBS"
      Begin VB.Menu mnuChild
         Caption         =   "&Open a child form"
      End
      Begin VB.Menu mnuSep
         Caption         =   "-"
      End
      Begin VB.Menu mnuExit
         Caption         =   "E&xit"
      End
   End
   Begin VB.Menu mnuTheme
      Caption         =   "&Theme"
      Tag             =   "CBS"
      Begin VB.Menu mnuVista
         Caption         =   "&Vista"
      End
      Begin VB.Menu mnuBlack
         Caption         =   "Vista &Black"
      End
   End
   Begin VB.Menu mnuTray
      Caption         =   "Tray"
      Visible         =   0   'False
      Begin VB.Menu mnuShow
         Caption         =   "&Show"
      End
      Begin VB.Menu mnuTrayExit
         Caption         =   "E&xit"
      End
   End
End
