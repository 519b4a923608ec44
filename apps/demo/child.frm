VERSION 5.00
Begin VB.Form Form2
   BorderStyle     =   2  'Sizable
   Caption         =   "Child form"
   ClientHeight    =   2880
   ClientLeft      =   4200
   ClientTop       =   3000
   ClientWidth     =   5280
   Begin VB.PictureBox picBody
      BackColor       =   &H00FFFFFF&
      BorderStyle     =   0  'None
      Height          =   2160
      Left            =   120
      ScaleHeight     =   2160
      ScaleWidth      =   5040
      TabIndex        =   0
      Top             =   600
      Width           =   5040
      Begin QuorinSkinForVB6.VistaButton cmdClose
         Height          =   915
         Left            =   3120
         Top             =   1080
         Width           =   1695
         Caption         =   "Close"
         Enabled         =   -1  'True
         Skin            =   2
         ForeColor       =   16777215
      End
      Begin VB.Label lblChild
         BackColor       =   &H00FFFFFF&
         Caption         =   "A child form, opened with ShowChild: its owner is the demo's main window."
         Height          =   735
         Left            =   240
         TabIndex        =   1
         Top             =   240
         Width           =   4560
      End
   End
   Begin QuorinSkinForVB6.QuorinSkin QuorinSkin1
      Height          =   3000
      Left            =   0
      Top             =   0
      Width           =   5400
      Caption         =   "Child form"
      Theme           =   1
   End
End
